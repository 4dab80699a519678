#pragma once
// Shared pieces of the tween tests: a component holding plain values (an anchored position, a scale,
// a colour) that tweens drive through getters and setters, and a fixture on a test world with
// 0.1 s frames so that times fall on whole ticks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

class ValueHolder : public Component {
  ENG_COMPONENT(ValueHolder)

 public:
  float value = 0;
  Vector2 anchoredPosition;
  Vector3 scale = Vector3::One();
  Color color = Color::White();
  int sets = 0;  // setter calls through the helpers below

  Tween TweenValue(float end, float duration) {
    return TweenSystem::Of(world()).To([this] { return value; },
                                       [this](float v) {
                                         value = v;
                                         ++sets;
                                       },
                                       end, duration, this);
  }
  Tween TweenScale(Vector3 end, float duration) {
    return TweenSystem::Of(world()).To([this] { return scale; }, [this](Vector3 v) { scale = v; }, end,
                                       duration, this);
  }
  Tween TweenAnchorY(float end, float duration) {
    return TweenSystem::Of(world()).To([this] { return anchoredPosition.y; },
                                       [this](float y) { anchoredPosition.y = y; }, end, duration, this);
  }
};

class TweenFixture : public testing::Test {
 protected:
  static constexpr double kStep = 0.1;

  void Frames(int n, double seconds = kStep) { world_.RunFrames(n, seconds); }
  int64_t Frame() { return world_->Clock().frameCount(); }
  // A callback that writes "name@frame" into the journal.
  Action Note(std::string name) {
    return [this, name] { world_.journal().push_back(name + "@" + std::to_string(Frame())); };
  }
  std::vector<std::string>& journal() { return world_.journal(); }

  TestWorld world_;
  TweenSystem& tweens_ = TweenSystem::Of(world_.world());
  SceneObject& object_ = world_.Spawn("Holder");
  ValueHolder& holder_ = object_.AddComponent<ValueHolder>();
};

}  // namespace eng
