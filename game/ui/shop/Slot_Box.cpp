/*
 * Lays out one drawn result and plays its flip. SetBox writes the result and leaves the card
 * covered; OpenSlot then starts a coroutine that shows the effect, reveals the card and hides the
 * effect. IsUnit picks which of the two icon and cover pairs is used, and the rare frame's
 * visibility doubles as the stored rare flag, so SetBox must come before OpenSlot.
 */
#include "game/ui/shop/Slot_Box.h"

#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/format/NumberFormat.h"

namespace game {

namespace {
template <class T>
eng::SceneObject* ObjectOf(const eng::Ref<T>& ref) {
  return ref ? &ref->gameObject() : nullptr;
}
void Show(eng::SceneObject* object, bool shown) { NumberFormat::SetActiveIfChanged(object, shown); }
}  // namespace

void Slot_Box::VisitRefs(eng::RefVisitor& v) {
  v(cover_unit);
  v(cover_supply);
  v(imgEdge);
  v(imgBg);
  v(imgItem_unit);
  v(imgItem_supply);
  v(textGrade);
  v(textName);
  v(textAmount);
  v(trStars);
  v(effectOpen);
  v(effectOpen_R);
  v(effectEdge_R);
}

bool Slot_Box::IsRare() const { return effectEdge_R && effectEdge_R->activeSelf(); }

void Slot_Box::SetBox(const BoxResult& result) {
  world().Tasks().Stop(open_routine_);
  if (textGrade) {
    textGrade->SetText(result.GradeText);
    textGrade->SetColorGradient(result.GradeGradient);
  }
  if (textAmount) textAmount->SetText("x" + std::to_string(result.DrawnAmount));
  IsUnit = result.IsUnit;
  const eng::Ref<eng::Image>& icon = IsUnit ? imgItem_unit : imgItem_supply;
  const eng::Ref<eng::Image>& other = IsUnit ? imgItem_supply : imgItem_unit;
  if (icon) icon->SetSprite(result.Icon);
  Show(ObjectOf(icon), true);
  Show(ObjectOf(other), false);
  const eng::Color color = result.GradeGradient ? result.GradeGradient->topLeft : eng::Color::White();
  if (imgEdge) imgEdge->SetColor(color);
  if (imgBg) imgBg->SetColor(color);
  SetStars(result.StarCount);
  // More than decoration: IsRare() reads this object's active state, and OpenSlot chooses effect
  // and sound by it.
  Show(effectEdge_R.Get(), result.IsRareGrade);
  // Must follow the IsUnit assignment, as SetRevealed picks icon and cover by it.
  SetRevealed(false);
  Show(effectOpen.Get(), false);
  Show(effectOpen_R.Get(), false);
}

void Slot_Box::SetStars(int32_t count) {
  if (!trStars) return;
  int32_t i = 0;
  // Shows the first count children and hides the rest: a count of 3 with five children shows
  // indexes 0, 1 and 2, and 0 hides them all.
  for (eng::SceneObject* star : trStars->children()) Show(star, i++ < count);
}

void Slot_Box::SetRevealed(bool revealed) {
  Show(ObjectOf(IsUnit ? imgItem_unit : imgItem_supply), revealed);
  Show(ObjectOf(IsUnit ? imgItem_supply : imgItem_unit), false);
  Show((IsUnit ? cover_unit : cover_supply).Get(), !revealed);
  Show((IsUnit ? cover_supply : cover_unit).Get(), false);
  Show(ObjectOf(imgEdge), revealed);
  Show(ObjectOf(textGrade), revealed);
  Show(ObjectOf(textAmount), revealed);
  Show(trStars.Get(), revealed);
}

void Slot_Box::OpenSlot() {
  // A second call restarts the flip instead of running two at once.
  world().Tasks().Stop(open_routine_);
  open_routine_ = world().Tasks().Start(this, OpenEffectRoutine(IsRare()), {}, "OpenEffectRoutine");
}

eng::Task<> Slot_Box::OpenEffectRoutine(bool rare) {
  eng::SceneObject* effect = rare ? effectOpen_R.Get() : effectOpen.Get();
  const int32_t sound = rare ? kOpenSoundRare : kOpenSound;
  Show(effect, true);
  co_await WaitCache::Instance().WaitSeconds(kEffectSeconds);
  SetRevealed(true);
  if (JSoundManager* sounds = JSoundManager::Find()) sounds->PlayOneShotCoolTime(sound, kSoundCoolTime, 1);
  co_await WaitCache::Instance().WaitSeconds(kEffectSeconds);
  // Fetched again after the waits instead of keeping the raw pointer across them, as the object
  // may have gone in the meantime.
  effect = rare ? effectOpen_R.Get() : effectOpen.Get();
  Show(effect, false);
}

}  // namespace game
