#pragma once
// The frame-rate overlay: a smoothed frame time turned into frames per second, "FPS : 60".
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class JCore_UI_FPS : public eng::Component {
  ENG_COMPONENT(JCore_UI_FPS)

 public:
  void VisitRefs(eng::RefVisitor& v) override { v(text); }
  void Update() override;

  // One frame of the given length: the smoothing, the rate and the text.
  void AddFrame(float seconds);
  float smoothedDelta() const { return smoothed_delta_; }
  float fps() const { return fps_; }

  eng::Ref<eng::TextBase> text;

 private:
  float smoothed_delta_ = 0;
  float fps_ = 0;
};

}  // namespace game
