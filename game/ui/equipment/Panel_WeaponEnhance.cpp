/*
 * Runs the enhancement page around one selected weapon type and the array of chosen unit counts.
 * Choosing a tab reloads the state pointer and clears the choice; the feed buttons change only the
 * counts and then call UpdateUI, which redraws texts and sets the target of the preview bar.
 * Nothing is spent until Enhance, which takes the units, adds the points and raises levels.
 * FixedUpdate moves the preview bar on its own, towards the target last set by ShowFeed. Most
 * actions test IsMaxLevel first, which also covers a missing state.
 */
#include "game/ui/equipment/Panel_WeaponEnhance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/WaitCache.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/WeaponEnhance.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/StatValue.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/data/units/WeaponTypeProfile.h"
#include "game/ui/equipment/EquipScreenLinks.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

namespace {

// The grade is not checked here; it must be from 0 to kGradeCount - 1, or the index leaves the
// table.
uint64_t ExpOf(int32_t grade) { return Balance::enhanceSacrificeExp[static_cast<size_t>(grade)]; }

const char* TypeIconName(WeaponType type) {
  switch (type) {
    case WeaponType::ShotGun:
      return "shotgun_22";
    case WeaponType::SniperRifle:
      return "sniper_22";
    case WeaponType::RocketLauncher:
      return "bazooka_22";
    default:
      return "rifle_22";
  }
}

void SetText(const eng::Ref<eng::TextBase>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Only the scene references are visited. enhanceState is a plain pointer that SelectWeaponType
// fetches again from the manager.
void Panel_WeaponEnhance::VisitRefs(eng::RefVisitor& v) {
  v(tap_Controller);
  v(iconType);
  v(textLevel);
  v(slot_Level);
  v(slot_Damage);
  v(sliderExp);
  v(textExp);
  v(textAddExp);
  v(slider_effect);
  for (auto& text : texts_ExpRewardGrade) v(text);
  for (auto& slot : slot_Units) v(slot);
  for (auto& text : text_UnitAmounts) v(text);
  v(btnAuto);
  v(btnAll);
  v(btnReset);
  v(btnUpgrade);
  v(effcetLevelUp);
}

void Panel_WeaponEnhance::Awake() {
  if (btnAuto) btnAuto->onClick.AddListener(eng::Bind<&Panel_WeaponEnhance::AutoFeed>(this));
  if (btnAll) btnAll->onClick.AddListener(eng::Bind<&Panel_WeaponEnhance::FeedAll>(this));
  if (btnReset) btnReset->onClick.AddListener(eng::Bind<&Panel_WeaponEnhance::ResetFeed>(this));
  if (btnUpgrade) btnUpgrade->onClick.AddListener(eng::Bind<&Panel_WeaponEnhance::Enhance>(this));
  for (auto& slot : slot_Units)
    if (slot) slot->onClick = eng::Callback<JUI_SlotDisplay*>::Bind<&Panel_WeaponEnhance::OnUnitSlotClick>(this);
  // The labels are written once, as the experience per grade is the same for all weapon types.
  for (size_t i = 0; i < texts_ExpRewardGrade.size() && i < static_cast<size_t>(kGradeCount); ++i)
    SetText(texts_ExpRewardGrade[i], "+" + NumberFormat::FormatComma(static_cast<double>(ExpOf(static_cast<int32_t>(i)))));
  if (tap_Controller) {
    // The index is set before the page starts listening, so this does not trigger OnTabChanged;
    // OnEnable does the first load.
    tap_Controller->SetSelectedIndex(0);
    tap_Controller->onIndexChange.Add(eng::Bind<&Panel_WeaponEnhance::OnTabChanged>(this));
  }
}

void Panel_WeaponEnhance::OnEnable() {
  // Hides an effect left visible if the page was switched off before its timer ended. Invoking the
  // tab event then reloads the current tab, which also drops the old choice.
  NumberFormat::SetActiveIfChanged(effcetLevelUp.Get(), false);
  if (tap_Controller)
    tap_Controller->onIndexChange.Invoke();
  else
    SelectWeaponType(selected_type_);
}

void Panel_WeaponEnhance::FixedUpdate() { StepFillAnimation(); }

void Panel_WeaponEnhance::OnTabChanged() {
  if (tap_Controller) SelectWeaponType(static_cast<WeaponType>(tap_Controller->SelectedIndex() + 1));
}

void Panel_WeaponEnhance::OnUnitSlotClick(JUI_SlotDisplay* slot) {
  // The position of a slot in the list is the grade it feeds, so the slots must be kept in grade
  // order.
  for (size_t j = 0; j < slot_Units.size(); ++j)
    if (slot_Units[j].Get() == slot) AddFeedUnit(static_cast<int32_t>(j));
}

UnitItem* Panel_WeaponEnhance::FeedUnit(int32_t grade) const {
  UnitManager* units = UnitScreenLinks::Units();
  return units ? units->GetUnit(UnitItem::MakeCode(grade, kFeedTier, selected_type_)) : nullptr;
}

int32_t Panel_WeaponEnhance::OwnedAmount(int32_t grade) const {
  const UnitItem* unit = FeedUnit(grade);
  return unit ? unit->GetCount() : 0;
}

bool Panel_WeaponEnhance::IsMaxLevel() const {
  // A missing state counts as the maximum, so callers that return on true may use enhanceState
  // afterwards without a null check.
  return !enhanceState || enhanceState->GetLevel() >= WeaponEnhance::GetMaxLevel();
}

uint64_t Panel_WeaponEnhance::NeedOf(int32_t level) const {
  // NeedOf(level) is the cost of going from level to level + 1, so the maximum level has none and
  // yields 0.
  if (level < 0 || level >= WeaponEnhance::GetMaxLevel()) return 0;
  return Balance::enhanceExpTable[static_cast<size_t>(level)];
}

void Panel_WeaponEnhance::SelectWeaponType(WeaponType type) {
  // The type must be stored first, because FeedUnit builds its unit code from it.
  selected_type_ = type;
  WeaponEnhanceManager* enhances = EquipScreenLinks::Enhances();
  enhanceState = enhances ? enhances->Get(type) : nullptr;
  if (!enhanceState) {
    eng::Log::Error(kNoState);
    return;
  }
  if (iconType)
    iconType->SetSprite(AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_EquipItem, TypeIconName(type)));
  for (size_t j = 0; j < slot_Units.size(); ++j) {
    if (!slot_Units[j]) continue;
    slot_Units[j]->SetSlot(FeedUnit(static_cast<int32_t>(j)));
    slot_Units[j]->UpdateAmount();
  }
  if (slot_Damage && slot_Damage->textName)
    slot_Damage->textName->SetText(WeaponTypeProfile::Get(type).displayName + " 피해 증가");
  // ResetFeed goes through UpdateUI, which sets the experience bar. The preview bar then jumps to
  // that value, so it does not glide over from the previous weapon type's fill.
  ResetFeed();
  shownFill = sliderExp ? sliderExp->value() : 0;
  if (slider_effect) slider_effect->SetValue(shownFill);
}

void Panel_WeaponEnhance::UpdateUI() {
  if (!enhanceState) return;
  const int32_t gained = CountLevelsGained();
  const int32_t level = enhanceState->GetLevel();
  const std::string level_text = "Lv." + std::to_string(level);
  SetText(textLevel, level_text);
  if (slot_Level) SetText(slot_Level->textGrade, level_text);
  if (slot_Damage) SetText(slot_Damage->textGrade, DamageBonusText(level));
  // Below the maximum, level + gained cannot pass the maximum and need comes from the table. At
  // the maximum NeedOf would give 0 and the division for the bar would fail, hence the separate
  // branch.
  if (!IsMaxLevel()) {
    const uint64_t need = NeedOf(level);
    const uint64_t points = enhanceState->GetPoints();
    if (slot_Level) SetText(slot_Level->textInfo, "Lv." + std::to_string(level + gained));
    if (slot_Damage) SetText(slot_Damage->textInfo, DamageBonusText(level + gained));
    if (sliderExp) sliderExp->SetValue(static_cast<float>(static_cast<double>(points) / static_cast<double>(need)));
    SetText(textExp, eng::Format("{0} / {1}", points, need));
    if (btnUpgrade) btnUpgrade->SetInteractable(true);
  } else {
    if (slot_Level) SetText(slot_Level->textInfo, "Lv.MAX");
    if (slot_Damage) SetText(slot_Damage->textInfo, DamageBonusText(level));
    if (sliderExp) sliderExp->SetValue(1);
    SetText(textExp, "MAX");
    if (btnUpgrade) btnUpgrade->SetInteractable(false);
  }
  ShowFeed();
}

uint64_t Panel_WeaponEnhance::SumFeedExp() const {
  uint64_t sum = 0;
  // A negative count is taken as 0; cast to unsigned it would become a huge amount.
  for (int32_t g = 0; g < kGradeCount; ++g)
    sum += ExpOf(g) * static_cast<uint64_t>(std::max(feedCounts[static_cast<size_t>(g)], 0));
  return sum;
}

int32_t Panel_WeaponEnhance::CountLevelsGained() const {
  if (IsMaxLevel()) return 1;
  const int32_t level = enhanceState->GetLevel();
  uint64_t total = enhanceState->GetPoints() + SumFeedExp();
  int32_t i = 0;
  // Spends points level by level. With 50 points stored, 300 fed and costs of 100, 150 and 200,
  // the total of 350 falls to 250 and then 100, which is below 200, so 2 levels are gained. The
  // level test comes first and stops the loop at the maximum, where NeedOf returns 0 and any total
  // would pass.
  while (level + i < WeaponEnhance::GetMaxLevel() && total >= NeedOf(level + i)) {
    total -= NeedOf(level + i);
    ++i;
  }
  return i == 0 ? 1 : i;
}

std::string Panel_WeaponEnhance::DamageBonusText(int32_t level) {
  if (level <= 0) return "0";
  const std::vector<double>& table = Balance::GetEnhanceBonusTable();
  // The table holds total damage in percent, so an entry of 125 is shown as a bonus of 25. Levels
  // past the end use the last entry.
  const size_t index = std::min(static_cast<size_t>(level), table.size() - 1);
  return StatValue::FormatStatValue(table[index] - 100, true, true);
}

void Panel_WeaponEnhance::ShowFeed() {
  for (size_t i = 0; i < text_UnitAmounts.size() && i < feedCounts.size(); ++i)
    SetText(text_UnitAmounts[i], std::to_string(feedCounts[i]));
  const uint64_t add = SumFeedExp();
  SetText(textAddExp, add == 0 ? std::string() : "+ " + std::to_string(add));
  // Leaves before the division below, as NeedOf is 0 at the maximum level. It also keeps a missing
  // state from being read.
  if (IsMaxLevel()) {
    targetFill = 1;
    return;
  }
  const double need = static_cast<double>(NeedOf(enhanceState->GetLevel()));
  const double fill = (static_cast<double>(enhanceState->GetPoints()) + static_cast<double>(add)) / need;
  // The bar covers the current level only: 30 points plus 50 fed out of 100 gives 0.8, and a
  // choice worth several levels stops at 1.
  targetFill = static_cast<float>(std::min(fill, 1.0));
}

void Panel_WeaponEnhance::StepFillAnimation() {
  // Exact comparison works because the snap below assigns the target itself.
  if (shownFill == targetFill) return;
  if (std::fabs(targetFill - shownFill) <= kFillSnap) {
    shownFill = targetFill;
    fillSpeed = kFillStep;
  } else {
    // The speed grows by kFillStep each step and returns to its start only on a snap. From 0 to 1
    // the moves are 0.01, 0.015, 0.02 and so on; after 17 of them the bar is at 0.85 and the next
    // step snaps. Moves happen only beyond kFillSnap, so the speed limit must not exceed that
    // distance or the bar could overshoot.
    fillSpeed = std::min(fillSpeed + kFillStep, kFillSpeedMax);
    shownFill += targetFill > shownFill ? fillSpeed : -fillSpeed;
  }
  if (slider_effect) slider_effect->SetValue(shownFill);
}

void Panel_WeaponEnhance::AddFeedUnit(int32_t grade) {
  if (grade < 0 || grade >= kGradeCount) return;
  if (IsMaxLevel()) {
    UnitScreenLinks::Notice(kMaxLevel);
    return;
  }
  int32_t& count = feedCounts[static_cast<size_t>(grade)];
  // The units stay in the manager while they are chosen, so the count is held against the amount
  // owned.
  if (count >= OwnedAmount(grade)) {
    UnitScreenLinks::Notice(kNotEnoughUnits);
    return;
  }
  ++count;
  UpdateUI();
}

void Panel_WeaponEnhance::FeedAll() {
  if (IsMaxLevel()) {
    UnitScreenLinks::Notice(kMaxLevelSpaced);
    return;
  }
  // Takes everything owned, even beyond what the maximum level needs.
  for (int32_t g = 0; g < kGradeCount; ++g) feedCounts[static_cast<size_t>(g)] = OwnedAmount(g);
  UpdateUI();
}

void Panel_WeaponEnhance::ResetFeed() {
  feedCounts.fill(0);
  UpdateUI();
}

void Panel_WeaponEnhance::AutoFeed() {
  if (IsMaxLevel()) {
    UnitScreenLinks::Notice(kMaxLevelSpaced);
    return;
  }
  const uint64_t cost = NeedOf(enhanceState->GetLevel());
  const uint64_t points = enhanceState->GetPoints();
  // The amounts are unsigned, so stored points at or above the cost must give 0 instead of
  // wrapping.
  uint64_t need = points >= cost ? 0 : cost - points;
  feedCounts.fill(0);
  // Takes large grades first, and only while a unit fits whole into the remaining need. If grades
  // gave 10, 30, 100, 300 and 1000 and the player had one of each but two of the 30s, a need of
  // 450 would take 300, 100, 30 and 10 and leave 10.
  for (int32_t g = kGradeCount - 1; g >= 0; --g) {
    int32_t& count = feedCounts[static_cast<size_t>(g)];
    const int32_t owned = OwnedAmount(g);
    while (need >= ExpOf(g) && count < owned) {
      ++count;
      need -= ExpOf(g);
    }
  }
  // Covers the remainder from the smallest grade up, now allowing excess. In that example the 10
  // is used up, so the second 30 is added and need becomes 0. If the units cannot cover the cost,
  // this pass ends with all of them chosen.
  for (int32_t g = 0; g < kGradeCount && need > 0; ++g) {
    int32_t& count = feedCounts[static_cast<size_t>(g)];
    const int32_t owned = OwnedAmount(g);
    while (need != 0 && count < owned) {
      ++count;
      need = ExpOf(g) >= need ? 0 : need - ExpOf(g);
    }
  }
  UpdateUI();
}

void Panel_WeaponEnhance::Enhance() {
  if (IsMaxLevel()) {
    UnitScreenLinks::Notice(kMaxLevel);
    return;
  }
  // All grades are checked before any unit is taken, so a shortage in one grade leaves the others
  // untouched.
  for (int32_t g = 0; g < kGradeCount; ++g) {
    if (feedCounts[static_cast<size_t>(g)] > OwnedAmount(g)) {
      UnitScreenLinks::Notice(kNotEnoughUnits);
      return;
    }
  }
  uint64_t sum = 0;
  for (int32_t g = 0; g < kGradeCount; ++g) {
    const int32_t count = feedCounts[static_cast<size_t>(g)];
    UnitItem* unit = FeedUnit(g);
    if (count <= 0 || !unit) continue;
    unit->SetCount(unit->GetCount() - count);
    sum += ExpOf(g) * static_cast<uint64_t>(count);
  }
  // The points go in as one sum before levelling, so a single feed can raise several levels; the
  // loop ends when TryLevelUp refuses.
  enhanceState->AddPoints(sum);
  int32_t gained = 0;
  while (enhanceState->TryLevelUp(true)) ++gained;
  if (gained > 0) {
    // Listeners are told once after the last level, not once per level, and not at all when no
    // level was gained.
    if (CharacterManager* characters = UnitScreenLinks::Characters()) characters->onChanged.Invoke();
    PlayLevelUpEffect();
  }
  // The slots show owned amounts, which UpdateUI does not redraw, so they are refreshed here.
  // ResetFeed then clears the spent choice and redraws level and bars.
  RefreshUnitAmounts();
  ResetFeed();
}

void Panel_WeaponEnhance::RefreshUnitAmounts() {
  for (auto& slot : slot_Units)
    if (slot) slot->UpdateAmount();
}

void Panel_WeaponEnhance::PlayLevelUpEffect() {
  if (!effcetLevelUp) return;
  // Switching off before on gives a new activation even if the last effect is still showing.
  NumberFormat::SetActiveIfChanged(effcetLevelUp.Get(), false);
  effcetLevelUp->SetActive(true);
  // The hide timer starts only while the page is active in the scene; otherwise OnEnable hides the
  // effect at the next opening.
  if (gameObject().activeInHierarchy()) world().Tasks().Start(this, HideLevelUpEffect(), std::string("levelUp"));
}

eng::Task<> Panel_WeaponEnhance::HideLevelUpEffect() {
  co_await WaitCache::Instance().WaitSeconds(kEffectSeconds);
  NumberFormat::SetActiveIfChanged(effcetLevelUp.Get(), false);
}

}  // namespace game
