#pragma once
// Two elements bump together in the middle: each moves to the midpoint of the two and back to where
// it stood, on game time. Ignored while playing; hiding it mid-bump puts both back at once.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UI_Animation_CenterBounce : public eng::Component {
  ENG_COMPONENT(UI_Animation_CenterBounce)

 public:
  static constexpr const char* kMissingTarget = "타겟이 널임 오브젝트 이름 : ";

  eng::Ref<eng::RectTransform> target1;
  eng::Ref<eng::RectTransform> target2;
  float duration = 0.15f;

  void PlayAnimation();
  bool IsPlaying() const { return is_playing_; }

  void Awake() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(target1);
    v(target2);
  }

 private:
  eng::Sequence Bounce(eng::RectTransform& target, eng::Vector2 home, eng::Vector2 meeting);
  void ReturnFinished();
  void PutBack();

  eng::Vector2 position1_;
  eng::Vector2 position2_;
  bool disabled_ = false;
  bool is_playing_ = false;
  int finished_count_ = 0;
  eng::Sequence bounce1_;
  eng::Sequence bounce2_;
};

}  // namespace game
