#pragma once
// The countdown panel of a run's start: "3", "2", "1" and the start image pop up in turn (each
// scales to 1.2 with a bounce-out over 0.2 s, stays 0.1 s, then hides as the next shows), 1.2 s of
// game time in all; then the panel hides and the start action runs. Before the game's first load has
// finished the panel hides itself at creation.
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

class UI_StartCount : public eng::Component {
  ENG_COMPONENT(UI_StartCount)

 public:
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kHoldSeconds = 0.1f;

  void StartCount(eng::Action onStart = nullptr);
  void FinishCount(eng::Action onStart);

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(imgCount3);
    v(imgCount2);
    v(imgCount1);
    v(imgStart);
  }

  eng::Ref<eng::SceneObject> imgCount3;
  eng::Ref<eng::SceneObject> imgCount2;
  eng::Ref<eng::SceneObject> imgCount1;
  eng::Ref<eng::SceneObject> imgStart;

 private:
  eng::Sequence sequence_;
};

}  // namespace game
