/*
 * Builds one tween sequence that pops the countdown images in turn and ends in FinishCount, which
 * hides the panel and runs the start action. Empty image fields are skipped, which shortens the
 * count.
 */
#include "game/ui/UI_StartCount.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/data/core/GameConfig.h"

namespace game {

namespace {
// The action holds a Ref, so an image destroyed before its turn is passed over.
eng::Action SetShown(eng::SceneObject& image, bool shown) {
  eng::Ref<eng::SceneObject> ref = &image;
  return eng::Action([ref, shown] {
    if (eng::SceneObject* o = ref.Get()) o->SetActive(shown);
  });
}
}  // namespace

void UI_StartCount::Awake() {
  if (!GameConfig::Get().bootFinished) gameObject().SetActive(false);
}

void UI_StartCount::StartCount(eng::Action onStart) {
  gameObject().SetActive(true);
  // A countdown still running is dropped first, so its start action does not run beside the new
  // one.
  sequence_.Kill(false);
  for (eng::SceneObject* image : {imgCount3.Get(), imgCount2.Get(), imgCount1.Get(), imgStart.Get()}) {
    if (!image) continue;
    image->SetActive(false);
    // Starting from zero scale makes each image grow into view.
    image->transform().SetLocalScale({0, 0, 0});
  }
  sequence_ = eng::TweenSystem::Of(world()).NewSequence();
  auto pop = [this](eng::SceneObject* image) {
    if (!image) return;
    sequence_.AppendCallback(SetShown(*image, true));
    sequence_.Append(eng::DOScale(image->transform(), kPopScale, kPopSeconds).SetEase(eng::Ease::kOutBounce));
    sequence_.AppendInterval(kHoldSeconds);
  };
  for (eng::SceneObject* image : {imgCount3.Get(), imgCount2.Get(), imgCount1.Get()}) {
    pop(image);
    if (image) sequence_.AppendCallback(SetShown(*image, false));
  }
  // The start image gets no hide step here; FinishCount hides it.
  pop(imgStart.Get());
  eng::Ref<UI_StartCount> self = this;
  sequence_.AppendCallback(eng::Action([self, onStart] {
    if (UI_StartCount* panel = self.Get()) panel->FinishCount(onStart);
  }));
}

void UI_StartCount::FinishCount(eng::Action onStart) {
  if (imgStart) imgStart->SetActive(false);
  // The panel is hidden before the action runs, so an action that starts a new count leaves it
  // shown.
  gameObject().SetActive(false);
  if (onStart) onStart();
}

}  // namespace game
