#pragma once
// A scale-up pop of its rectangles: each jumps to a uniform minimum scale and grows back to its
// resting scale on real time. Plays when shown (unless switched off); hiding puts every rectangle
// with a known resting scale back at it.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animations/RestingScales.h"

namespace game {

class UI_Animation_ScaleGrow : public eng::Component {
  ENG_COMPONENT(UI_Animation_ScaleGrow)

 public:
  std::vector<eng::Ref<eng::RectTransform>> targetRects;
  bool isPlayEnable = true;
  float animationMinScale = 0.7f;
  eng::Ease ease = eng::Ease::kOutBack;
  float duration = 0.45f;
  // Each target's resting scale, in the order of targetRects; emptied at creation.
  std::vector<eng::Vector3> saveVectorList;

  void PlayAnimation();
  // Kills the running pops where they stand.
  void StopAnimation();
  void SetMinScale();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& t : targetRects) v(t);
  }

 private:
  RestingScales resting_scales_;
  std::vector<eng::Tween> tweens_;
};

}  // namespace game
