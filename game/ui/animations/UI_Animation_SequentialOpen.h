#pragma once
// Pops its rectangles up one after another: a sequence of scale tweens from 0 to each resting scale,
// on real time. The sequence is kept for replays, which rewind it; hiding drops it. A rectangle
// without a resting scale is left at its current scale.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animations/RestingScales.h"

namespace game {

class UI_Animation_SequentialOpen : public eng::Component {
  ENG_COMPONENT(UI_Animation_SequentialOpen)

 public:
  std::vector<eng::Ref<eng::RectTransform>> targetRects;
  std::vector<eng::Vector3> saveVectorList;
  float duration = 0.25f;
  bool PlayOnEnable = false;

  void PlayAnimation();
  bool IsPlaying() const { return is_playing_; }
  const eng::Sequence& BuiltSequence() const { return sequence_; }

  void Awake() override { LoadScales(); }
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& t : targetRects) v(t);
  }

 private:
  void LoadScales();
  void Finished() { is_playing_ = false; }

  RestingScales resting_scales_;
  bool scales_loaded_ = false;
  bool is_playing_ = false;
  eng::Sequence sequence_;
};

}  // namespace game
