/*
 * Plays bursts of icons taken from a pool. PlayAnimation tops up free_icons_, takes icons from its
 * front and hands each to JumpIcon, whose sequence ends in ReturnIcon, which puts the icon back at
 * the end. An icon is out of the queue for as long as it flies, which keeps overlapping bursts
 * from sharing one.
 */
#include "game/ui/animations/ItemSellAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"

namespace game {

void ItemSellAnimation::Awake() {
  if (!imageObject) return;
  free_icons_.push_back(imageObject);
  icon_count_ = 1;
  start_color_ = imageObject->color();
}

void ItemSellAnimation::PlayAnimation() {
  if (!imageObject) return;
  if (sprites.empty()) {
    eng::Log::Error(kNoSprites + gameObject().name());
    return;
  }
  eng::Random& random = world().CosmeticRandom();
  const int count = random.Range(kMinIcons, kMaxIcons + 1);
  // Icons that died with their objects no longer count.
  std::erase_if(free_icons_, [](const eng::Ref<eng::Image>& icon) { return !icon; });
  const int held = static_cast<int>(free_icons_.size());
  if (held < count) {
    eng::SceneObject* parent = imageObject->gameObject().parent();
    // One more than the shortfall is made: with 1 free icon and a burst of 6, 6 copies give 7
    // icons and 1 stays free.
    for (int i = 0; i < count - held + 1; ++i) {
      eng::SceneObject& copy = world().Instantiate(imageObject->gameObject(), parent);
      copy.SetActive(false);  // the template may be flying
      if (auto* icon = copy.GetComponent<eng::Image>()) {
        free_icons_.push_back(icon);
        ++icon_count_;
      }
    }
  }
  // At most the first two sprites are used, however many the list holds.
  const int sprite_choices = std::min<int>(2, static_cast<int>(sprites.size()));
  const eng::Vector3 landing = sellBoxPosition ? sellBoxPosition->position() : eng::Vector3::Zero();
  // The queue is tested as well because a copy without an Image adds no icon.
  for (int i = 0; i < count && !free_icons_.empty(); ++i) {
    const float height = random.Range(minJumpHeight, maxJumpHeight);
    const float x_offset = random.Range(minXOffset, maxXOffset);
    const eng::Vector3 target = landing + eng::Vector3{x_offset, 0, 0};
    eng::Ref<eng::Image> icon = free_icons_.front();
    free_icons_.pop_front();
    icon->SetSprite(sprites[static_cast<size_t>(random.Range(0, sprite_choices))]);
    icon->SetColor(start_color_);
    JumpIcon(*icon, target, height);
  }
}

void ItemSellAnimation::JumpIcon(eng::Image& icon, eng::Vector3 target, float height) {
  eng::Random& random = world().CosmeticRandom();
  // A second draw spreads the heights further: 300 becomes a value from 150 to 300.
  height = random.Range(height * 0.5f, height);
  eng::Transform& t = icon.transform();
  t.SetLocalPosition({0, static_cast<float>(random.Range(-50, 50)), 0});
  icon.gameObject().SetActive(true);

  eng::Sequence sequence = eng::TweenSystem::Of(world()).NewSequence();
  sequence.Append(eng::DOJump(t, target, height, 1, jumpDuration).SetEase(eng::Ease::kOutQuad));
  // Half of the icons on average bounce once less, so the burst does not land in step.
  const int bounces = random.Range(0, 2) == 0 ? BounceCount : BounceCount - 1;
  for (int k = 1; k <= bounces; ++k) {
    // Each bounce is shorter and lower than the one before: with the default values and height
    // 300, the first rises 60 in 0.15 s and the second 30 in 0.075 s, and each falls in the same
    // time.
    const float up_time = jumpDuration * bounceDurationMultiplier / static_cast<float>(k);
    const eng::Vector3 top =
        target + eng::Vector3{0, height * bounceHeightMultiplier / static_cast<float>(k), 0};
    sequence.Append(eng::DOMove(t, top, up_time).SetEase(eng::Ease::kOutQuad));
    sequence.Append(eng::DOMove(t, target, up_time).SetEase(eng::Ease::kInQuad));
  }
  // Joined rather than appended, so the fade starts with the last move added instead of after it.
  sequence.Join(eng::DOFade(icon, 0, fadeTime));
  const eng::Ref<eng::Image> handle = &icon;
  sequence.OnComplete(eng::Action(
      {}, [this, handle] { ReturnIcon(handle); }, eng::CallbackOwner::For(this)));
}

void ItemSellAnimation::ReturnIcon(const eng::Ref<eng::Image>& icon) {
  // An icon destroyed in flight leaves an empty handle and is not put back.
  if (!icon) return;
  icon->gameObject().SetActive(false);
  icon->SetColor(start_color_);
  free_icons_.push_back(icon);
}

}  // namespace game
