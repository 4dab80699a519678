#pragma once
// Slides its rectangles in from below or above the screen when shown (and stops them when hidden),
// one SlideAnimation per rectangle, made once at creation.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ui/SlideAnimation.h"

namespace game {

class UI_Animation_Slide : public eng::Component {
  ENG_COMPONENT(UI_Animation_Slide)

 public:
  UI_Animation_Slide() = default;
  UI_Animation_Slide(const UI_Animation_Slide&) = delete;

  static constexpr const char* kNoTargets = "재생할 애니메이션대상이 추가 안되어있음 오브젝트 이름: ";

  std::vector<eng::Ref<eng::RectTransform>> animationTargets;
  float duration = 0.5f;
  float ScreenHeightMultiply = 1.0f;
  SlideDirection slideFromDirection = SlideDirection::Bottom;
  eng::Ease customEase = eng::Ease::kOutExpo;
  bool isPlayEnable = true;

  void PlayAnimation();
  void PlayAnimation_Reverse();
  void StopAnimation();
  void MovePlayPos();
  void MoveInitPos();

  const std::vector<std::unique_ptr<SlideAnimation>>& SlideTargets() const { return slide_targets_; }

  void Awake() override { Build(); }
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& t : animationTargets) v(t);
  }

 private:
  void Build();

  std::vector<std::unique_ptr<SlideAnimation>> slide_targets_;
  bool built_ = false;
};

}  // namespace game
