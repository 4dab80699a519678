/*
 * Shows a weapon box's grade rates, sells its options for bolts and carries its level-up wait
 * through to the next level. The panels derive from WeaponBoxDataUser and read the same
 * WeaponBoxData, either bound to them or taken from the player's bag. Once all options of a level
 * are unlocked, the level panel watches levelUpTime every second. The wait ends by itself, by
 * paying diamonds or by using timers, and all three ways end in FinishLevelUp, which alone raises
 * the level here.
 */
#include "game/ui/shop/WeaponBoxPanels.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/equipment/WeaponBoxData.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/stats/StatKinds.h"
#include "game/ui/autobox/AutoBoxLinks.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;

void Show(const eng::Ref<eng::SceneObject>& o, bool on) { NumberFormat::SetActiveIfChanged(o.Get(), on); }
template <class C>
void Show(const eng::Ref<C>& c, bool on) {
  if (c) NumberFormat::SetActiveIfChanged(&c->gameObject(), on);
}
void SetText(const eng::Ref<eng::TextBase>& text, const std::string& value) {
  if (text) text->SetText(value);
}
// The first child of an option button serves as its mark. A missing button or one without children
// gives null, which the callers pass on as it is.
eng::SceneObject* FirstChild(const eng::Ref<eng::Button>& button) {
  if (!button || button->gameObject().transform().childCount() == 0) return nullptr;
  return &button->gameObject().transform().GetChild(0)->gameObject();
}
std::string StatName(int32_t code) {
  std::shared_ptr<StatKind> kind = StatKinds::Find(code);
  return kind ? kind->name : std::string();
}
}  // namespace

// --- The bound state ---

void WeaponBoxDataUser::BindData(WeaponBoxData* data) { bound_ = data; }

// A set binding wins over the bag's own box. With neither there is no data, so every caller checks
// for null before drawing.
WeaponBoxData* WeaponBoxDataUser::Data() const {
  if (bound_.IsSet()) return bound_.Get();
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  return bag ? &bag->boxData : nullptr;
}

// --- Rates ---

void Panel_WeaponBoxRate::Awake() {
  for (std::size_t g = 0; g < Slot_Rates.size(); ++g)
    if (Slot_Rates[g]) {
      // The slot's index is used as the grade code, so the slots must be laid out in grade order.
      const GradeInfo& info = GradeInfo::Get(static_cast<int32_t>(g));
      Slot_Rates[g]->SetName(info.name, info.colorGradient);
    }
}

void Panel_WeaponBoxRate::UpdateUI() {
  const WeaponBoxData* data = Data();
  if (!data) return;
  const int a = data->GetLevel();
  const int max = WeaponBoxData::GetMaxLevel();
  // Levels count from 0 but are shown from 1: level 3 reads as 4, with 5 as the next. At the top
  // level the next row is the current one again, so both rates of a slot are equal.
  const int next = a < max ? a + 1 : max;
  SetText(textLevel, kLevelPrefix + std::to_string(a + 1));
  SetText(textLevelNext, a < max ? kNextPrefix + std::to_string(a + 2) : std::string(kMaxText));
  // Each row is read within its own length.
  auto entry = [](int row, std::size_t g) {
    return static_cast<int>(g) < WeaponBoxData::gradeRateCounts[row] ? WeaponBoxData::gradeRates[row][g] : 0.0f;
  };
  for (std::size_t g = 0; g < Slot_Rates.size(); ++g)
    if (Slot_Rates[g]) Slot_Rates[g]->SetRate(entry(a, g), entry(next, g));
}

// --- One option ---

void Panel_WeaponBoxOption::Awake() {
  if (btn_Upgrade) btn_Upgrade->onClick.AddListener(eng::Bind<&Panel_WeaponBoxOption::OnClickUpgrade>(this));
  for (std::size_t i = 0; i < btnOptions.size(); ++i)
    if (btnOptions[i]) {
      // The listeners share one lambda body, so the key tells them apart by panel, a fixed address
      // and the button's index.
      const eng::CallbackKey key{this, &kDone, i};
      const int index = static_cast<int>(i);
      btnOptions[i]->onClick.AddListener(
          eng::Action(key, [this, index] { SetOptionIndex(index); }, eng::CallbackOwner::Of(this)));
    }
  bolts_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::Bolt, ChangeListener::Bind<&Panel_WeaponBoxOption::OnBoltsChanged>(this), false);
}

void Panel_WeaponBoxOption::OnDestroy() { bolts_.Clear(); }

void Panel_WeaponBoxOption::OnBoltsChanged(ItemChange) {
  // A change in bolts affects only the cost part, so the rest of the panel is not redrawn.
  if (gameObject().activeInHierarchy()) RefreshUpgrade();
}

void Panel_WeaponBoxOption::SetOptionIndex(int index) {
  optionIndex = index;
  UpdateUI();
}

void Panel_WeaponBoxOption::UpdateUI() {
  const WeaponBoxData* data = Data();
  if (!data) return;
  const int level = data->GetLevel();
  SetText(textLevel, eng::Format("Lv.{0} 장비상자", level + 1));
  const StatValue total = data->GetOptionValue(optionIndex);
  // The index is checked before the table is read. Out of range it becomes -1, and a code that
  // StatKinds does not know gives an empty name.
  const int32_t code = optionIndex >= 0 && optionIndex < WeaponBoxData::kOptionCount
                           ? WeaponBoxData::optionStatCodes[optionIndex]
                           : -1;
  // A negative total is shown as 0.
  SetText(textOptionName, eng::Format("{0} {1}%", StatName(code), total.Value() < 0 ? 0.0 : total.Value()));
  SetText(textOptionValue, eng::Format("+{0}%", WeaponBoxData::GetOptionStep(optionIndex, level)));
  for (std::size_t i = 0; i < btnOptions.size(); ++i)
    NumberFormat::SetActiveIfChanged(FirstChild(btnOptions[i]), static_cast<int>(i) == optionIndex);
  // Must come last: for an unlocked option it replaces the step text written above with kDone.
  RefreshUpgrade();
}

void Panel_WeaponBoxOption::RefreshUpgrade() {
  const WeaponBoxData* data = Data();
  if (!data) return;
  if (data->IsOptionUnlocked(optionIndex)) {
    if (btn_Upgrade) btn_Upgrade->SetInteractable(false);
    SetText(textOptionValue, kDone);
    SetText(textCost, kDone);
    return;
  }
  // The button stays usable even when bolts are short; the shortage comes up on the click, when
  // the payment is tried.
  if (btn_Upgrade) btn_Upgrade->SetInteractable(true);
  // The price depends on the box's level, not on the option, so all options of one level cost the
  // same.
  const ItemAmount cost(ItemCodes::Bolt, WeaponBoxData::optionCosts[data->GetLevel()], false);
  SetText(textCost, NumberFormat::FormatCost(cost, false, true));
}

void Panel_WeaponBoxOption::OnClickUpgrade() {
  WeaponBoxData* data = Data();
  if (!data || optionIndex < 0 || optionIndex >= WeaponBoxData::kOptionCount) return;
  // Checked again at the click, so an option already unlocked is never paid for twice.
  if (data->IsOptionUnlocked(optionIndex)) return;
  const ItemAmount cost(ItemCodes::Bolt, WeaponBoxData::optionCosts[data->GetLevel()], false);
  // Payment comes before the unlock, so a failed payment leaves the option locked and the panel
  // open.
  if (!InventoryManager::Instance().Use(cost)) return;  // the wallet reports the shortage
  data->UnlockOption(optionIndex);
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(kUpgradeSound, 1);
  gameObject().SetActive(false);
}

// --- The level panel ---

void Panel_WeaponBoxLevel::BindAll(WeaponBoxData* data) {
  // The old subscription goes first; otherwise changes in the previous box would keep redrawing
  // this panel. The rate and option panels get the same data, so all of them describe one box. A
  // hidden panel is not drawn here, since OnEnable does that.
  box_changed_.Clear();
  BindData(data);
  if (Panel_WeaponBoxRate) Panel_WeaponBoxRate->BindData(data);
  if (Panel_WeaponBoxOption) Panel_WeaponBoxOption->BindData(data);
  if (data) box_changed_ += data->onChanged.Subscribe(eng::Bind<&Panel_WeaponBoxLevel::UpdateUI>(this));
  if (gameObject().activeInHierarchy()) UpdateUI();
}

void Panel_WeaponBoxLevel::Awake() {
  if (btnLevelUP) btnLevelUP->onClick.AddListener(eng::Bind<&Panel_WeaponBoxLevel::OnClickInstant>(this));
  if (btnOpenTimer) btnOpenTimer->onClick.AddListener(eng::Bind<&Panel_WeaponBoxLevel::OpenTimerPanel>(this));
  for (std::size_t i = 0; i < btnOptions.size(); ++i)
    if (btnOptions[i]) {
      const eng::CallbackKey key{this, &kNeedOptions, i};
      const int index = static_cast<int>(i);
      btnOptions[i]->onClick.AddListener(
          eng::Action(key, [this, index] { OpenOption(index); }, eng::CallbackOwner::Of(this)));
    }
  if (WeaponBoxData* data = Data())
    box_changed_ += data->onChanged.Subscribe(eng::Bind<&Panel_WeaponBoxLevel::UpdateUI>(this));
}

void Panel_WeaponBoxLevel::OnDestroy() { box_changed_.Clear(); }

void Panel_WeaponBoxLevel::OnEnable() {
  // The player may have come after the panel's creation.
  if (!box_changed_.Connected())
    if (WeaponBoxData* data = Data()) {
      box_changed_.Clear();
      box_changed_ += data->onChanged.Subscribe(eng::Bind<&Panel_WeaponBoxLevel::UpdateUI>(this));
    }
  Show(Panel_WeaponBoxOption, false);
  UpdateUI();
  if (Panel_WeaponBoxRate) Panel_WeaponBoxRate->UpdateUI();
  // The tick is held only while the panel is enabled. A wait that runs out while it is closed is
  // finished by the UpdateUI call of the next opening.
  if (JTimeManager* time = JTimeManager::Find())
    ticking_ += time->onEventSecond.Subscribe(eng::Bind<&Panel_WeaponBoxLevel::RefreshLevelUp>(this));
  // Comes after UpdateUI, which may have finished a wait and switched the effect on, so the panel
  // opens with the effect hidden.
  Show(effectLevelUp, false);
}

void Panel_WeaponBoxLevel::OnDisable() { ticking_.Clear(); }

void Panel_WeaponBoxLevel::UpdateUI() {
  ShowOptionMarks();
  ShowOptionProgress();
  RefreshLevelUp();
}

void Panel_WeaponBoxLevel::ShowOptionMarks() {
  const WeaponBoxData* data = Data();
  if (!data) return;
  for (std::size_t a = 0; a < btnOptions.size(); ++a)
    NumberFormat::SetActiveIfChanged(FirstChild(btnOptions[a]), data->IsOptionUnlocked(static_cast<int32_t>(a)));
}

void Panel_WeaponBoxLevel::ShowOptionProgress() {
  const WeaponBoxData* data = Data();
  // The empty list is ruled out here because its size is the divisor below. Two unlocked options
  // on five buttons set the slider to 0.4.
  if (!data || !sliderBoxEXP || btnOptions.empty()) return;
  int done = 0;
  for (std::size_t a = 0; a < btnOptions.size(); ++a)
    if (data->IsOptionUnlocked(static_cast<int32_t>(a))) ++done;
  sliderBoxEXP->SetValue(static_cast<float>(done) / static_cast<float>(btnOptions.size()));
}

// Tells whether the level may rise: below the top level and every option unlocked. It also writes
// the reason into the mode button's text when the answer is no, so calling it is not free of side
// effects. The top level is tested first and hides any message about options.
bool Panel_WeaponBoxLevel::CheckReady() {
  const WeaponBoxData* data = Data();
  if (!data) return false;
  if (data->GetLevel() >= WeaponBoxData::GetMaxLevel()) {
    SetText(textCostLevelUP_Mode, kMaxLevel);
    return false;
  }
  for (int32_t i = 0; i < WeaponBoxData::kOptionCount; ++i)
    if (!data->IsOptionUnlocked(i)) {
      SetText(textCostLevelUP_Mode, kNeedOptions);
      return false;
    }
  return true;
}

int Panel_WeaponBoxLevel::RemainMinutes() const {
  const WeaponBoxData* data = Data();
  if (!data) return 0;
  const double minutes = (data->levelUpTime - TimeUtil::Now()).TotalMinutes();
  // Rounded up, so 12.2 minutes count as 13 and a wait with seconds left still counts as one
  // minute. A time already past gives 0.
  return minutes > 0 ? static_cast<int>(std::ceil(minutes)) : 0;
}

void Panel_WeaponBoxLevel::RefreshLevelUp() {
  const WeaponBoxData* data = Data();
  if (!data) return;
  // The speed-ups belong to a running wait only: options open, the top level or a wait just over.
  if (!CheckReady()) {
    ShowModeButton();
    return;
  }
  if (data->levelUpTime <= TimeUtil::Now()) {
    // The buttons are switched first because FinishLevelUp may return early without touching them.
    ShowModeButton();
    FinishLevelUp();
    return;
  }
  ShowSpeedUpButtons();
  SetText(textTime, TimeUtil::GetRemainingText(data->levelUpTime));
  const int m = RemainMinutes();
  SetText(textCostLevelUP_Dia,
          NumberFormat::FormatCost(ItemAmount(ItemCodes::Dia, GetSpeedUpCost(m), false), false, false));
  // Whole timers of five minutes, rounded down: 13 minutes left show 2, and fewer than 5 show 0.
  SetText(textCostLevelUP_Timer, NumberFormat::FormatLong(m / 5));
}

bool Panel_WeaponBoxLevel::IsPending() {
  const WeaponBoxData* data = Data();
  return data && CheckReady() && data->levelUpTime > TimeUtil::Now();
}

void Panel_WeaponBoxLevel::OnClickInstant() {
  if (!IsPending()) return;
  // The price is fixed when the question is asked. The minutes go on falling while the popup is
  // open, yet PayInstant charges the amount the player read.
  fixed_cost_ = GetSpeedUpCost(RemainMinutes());
  JCore_UI* core = JCore_UI::Find();
  if (!core || !core->JCore_UI_Confirm) {
    eng::Log::Error("Panel_WeaponBoxLevel: no confirmation popup");
    return;
  }
  core->JCore_UI_Confirm->OpenConfirm(eng::Bind<&Panel_WeaponBoxLevel::PayInstant>(this),
                                      ItemRegistry::GetName(ItemCodes::Dia) + " 재료 " +
                                          NumberFormat::FormatComma(fixed_cost_) + "개를 사용하여\n즉시 완료합니다",
                                      nullptr, false);
}

void Panel_WeaponBoxLevel::PayInstant() {
  // The once-a-second refresh may have finished the level-up while the confirm was open.
  if (!IsPending()) return;
  // A failed payment ends here with a notice, and the wait runs on.
  if (!InventoryManager::Instance().Use(ItemAmount(ItemCodes::Dia, fixed_cost_, false))) {
    JCore_UI::ShowNotice(ItemRegistry::GetName(ItemCodes::Dia) + " 재료가 부족합니다", eng::LogLevel::Info);
    return;
  }
  FinishLevelUp();
}

void Panel_WeaponBoxLevel::OpenTimerPanel() {
  const WeaponBoxData* data = Data();
  if (!data || !Panel_Timer) return;
  // The timer panel gets the end time as it stands at opening and reports back through two
  // callbacks, one for timers used and one for finishing.
  Panel_Timer->OpenPanel(data->levelUpTime, eng::Callback<int>::Bind<&Panel_WeaponBoxLevel::OnTimersUsed>(this),
                         eng::Bind<&Panel_WeaponBoxLevel::FinishLevelUp>(this));
}

void Panel_WeaponBoxLevel::OnTimersUsed(int count) {
  WeaponBoxData* data = Data();
  if (!data) return;
  // Each timer moves the end five minutes earlier, so three timers take off 15. If that puts the
  // end in the past, RefreshLevelUp finishes the level-up right away.
  data->levelUpTime = data->levelUpTime.AddMinutes(-5.0 * count);
  RefreshLevelUp();
}

// Does not compare levelUpTime with the clock, because a paid finish comes before the wait is
// over. Callers decide that the wait has ended or been paid for.
void Panel_WeaponBoxLevel::FinishLevelUp() {
  WeaponBoxData* data = Data();
  if (!data) return;
  // Only a running wait with all five options done raises the level: never twice, never for nothing.
  bool all_done = data->GetLevel() < WeaponBoxData::GetMaxLevel();
  for (int32_t i = 0; i < WeaponBoxData::kOptionCount; ++i) all_done = all_done && data->IsOptionUnlocked(i);
  if (!all_done || data->levelUpTime == WeaponBoxData::NoWaitMark()) return;
  Show(effectLevelUp, true);
  data->LevelUp();
  // The rates are redrawn after LevelUp, since they are read from the new level.
  if (Panel_WeaponBoxRate) Panel_WeaponBoxRate->UpdateUI();
  // The effect is switched off by a delayed call, so it stays visible for kEffectSeconds.
  NumberFormat::StartDelayedCall(JCoroutineManager::Find(), eng::Bind<&Panel_WeaponBoxLevel::HideEffect>(this),
                                 kEffectSeconds);
  ShowModeButton();
}

void Panel_WeaponBoxLevel::HideEffect() { Show(effectLevelUp, false); }

void Panel_WeaponBoxLevel::ShowSpeedUpButtons() {
  Show(btnOpenTimer, true);
  Show(btnLevelUP, true);
  Show(btnMode, false);
}

// The exact reverse of ShowSpeedUpButtons: the mode button and the two speed-up buttons are never
// meant to show together.
void Panel_WeaponBoxLevel::ShowModeButton() {
  Show(btnOpenTimer, false);
  Show(btnLevelUP, false);
  Show(btnMode, true);
}

void Panel_WeaponBoxLevel::OpenOption(int index) {
  if (!Panel_WeaponBoxOption) return;
  Show(Panel_WeaponBoxOption, true);
  // Setting the index also redraws the panel, so it shows the chosen option and not the one from
  // its last opening.
  Panel_WeaponBoxOption->SetOptionIndex(index);
}

}  // namespace game
