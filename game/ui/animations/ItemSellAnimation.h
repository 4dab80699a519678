#pragma once
// A burst of small item icons that jump from the sell button to the landing point, bounce and fade.
// The icons are pooled: the template image is the first one, copies are made under its parent when a
// burst needs more (one spare), and every icon comes back hidden with its first colour when its jump
// ends. Bursts may overlap; each icon flies in one burst at a time.
#include <deque>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/ui/animations/Animation_MoveAndFade.h"

namespace game {

class ItemSellAnimation : public eng::Component {
  ENG_COMPONENT(ItemSellAnimation)

 public:
  static constexpr int kMinIcons = 5;
  static constexpr int kMaxIcons = 7;
  // Logged by a burst that has no sprite to show (it plays nothing).
  static constexpr const char* kNoSprites = "ItemSellAnimation : 스프라이트가 없습니다 ";

  eng::Ref<eng::Image> imageObject;
  // The icon pictures: each icon shows the first or the second (the only one when there is one).
  std::vector<eng::SpritePtr> sprites;
  eng::Ref<eng::Transform> sellBoxPosition;
  float minJumpHeight = 250;
  float maxJumpHeight = 350;
  float jumpDuration = 0.5f;
  float minXOffset = -200;
  float maxXOffset = 200;
  int BounceCount = 2;
  float bounceHeightMultiplier = 0.2f;
  float bounceDurationMultiplier = 0.3f;
  float fadeTime = 0.5f;
  // Kept for the screens' layout; the burst does not use them.
  eng::Ref<Animation_MoveAndFade> moveAndFadeAnimation;
  eng::Action onCompleteMoveAnimation;

  // One burst of 5 to 7 icons; none without an icon template or a sprite (logged).
  void PlayAnimation();

  // Icons ready for the next burst, and all icons made so far (the template included).
  size_t FreeIconCount() const { return free_icons_.size(); }
  size_t IconCount() const { return icon_count_; }
  eng::Color StartColor() const { return start_color_; }

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(imageObject);
    v(sellBoxPosition);
    v(moveAndFadeAnimation);
    for (auto& icon : free_icons_) v(icon);
  }

 private:
  void JumpIcon(eng::Image& icon, eng::Vector3 target, float height);
  void ReturnIcon(const eng::Ref<eng::Image>& icon);

  eng::Color start_color_ = eng::Color::White();
  std::deque<eng::Ref<eng::Image>> free_icons_;
  size_t icon_count_ = 0;
};

}  // namespace game
