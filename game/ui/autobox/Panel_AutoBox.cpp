/*
 * Opens weapon boxes round after round until an item passes the player's filter or the boxes run
 * out. The panel's slots hold the filter and the amount per round; OnClickStart hands
 * AutoOpenRoutine to the coroutine manager and hides the panel. The shared mode links the two: the
 * routine sets PLAYING and PAUSE, while OnEnable sets STOP, which ends a running routine at its
 * next check. When boxes run out, a later gain restarts the routine through ResumeAfterRefill.
 */
#include "game/ui/autobox/Panel_AutoBox.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/data/stats/StatKinds.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Notice_Check.h"
#include "game/ui/autobox/AutoBoxLinks.h"

namespace game {

namespace {

// Kept apart from the panel, so Mode() works without a panel instance.
struct ModeHolder {
  ObservableValue<AutoBoxMode> mode{AutoBoxMode::STOP};
};

using ChangeListener = eng::Callback<ItemChange>;

std::string OptionName(int32_t code) {
  std::shared_ptr<StatKind> kind = StatKinds::Find(code);
  return kind ? kind->name : std::string();
}

// A component that does not implement IBoxAnimation gives null and is treated like an empty field:
// both waits become 0.
IBoxAnimation* AnimationOf(const eng::Ref<eng::Component>& component) {
  return component ? dynamic_cast<IBoxAnimation*>(component.Get()) : nullptr;
}

// On the task manager, so that it goes on while the panel is hidden; the panel is checked after every
// wait.
eng::Task<> AutoOpenRoutine(eng::Ref<Panel_AutoBox> panel) {
  ObservableValue<AutoBoxMode>& mode = Panel_AutoBox::Mode();
  mode.SetValue(AutoBoxMode::PLAYING);
  while (panel) {
    EquipBoxManager* bag = AutoBoxLinks::Bag();
    Panel_AutoBox* self = panel.Get();
    // Runs at the start of each round, so items left from the round before, or from before the
    // start, are dealt with before more boxes are opened. A true result ends the loop.
    const bool kept = bag && bag->SellPending([self](const EquipItem& item) { return self->IsWanted(item); });
    if (kept) break;
    if (IAutoBoxDetailScreen* detail = AutoBoxLinks::DetailScreen()) detail->HideWeaponScreen();
    // A missing bag ends the loop the same way as too few boxes.
    if (!bag || !bag->HasBoxes(self->openAmount)) break;
    IBoxAnimation* animation = AnimationOf(self->boxAnimation);
    const float insert_time = animation ? animation->GetScaleUpInsertTime() : 0.0f;
    const float play_time = animation ? animation->GetPlayTime() : 0.0f;
    if (animation) animation->PlayAnimation(false);
    co_await WaitCache::Instance().WaitSeconds(insert_time);
    // The panel may have been destroyed during the wait, so it is tested before use, and the bag
    // is looked up again rather than reused.
    if (!panel) co_return;
    bag = AutoBoxLinks::Bag();
    if (bag) bag->OpenBoxes(panel->openAmount);
    if (IAutoBoxDetailScreen* detail = AutoBoxLinks::DetailScreen())
      if (!detail->IsUpgradeMode()) detail->OpenWeaponScreen();
    // Waits out the rest of the animation: with a play time of 1.0 s and an insert time of 0.6 s,
    // another 0.4 s.
    co_await WaitCache::Instance().WaitSeconds(play_time - insert_time);
    // Showing the panel sets STOP, which takes effect here. The mode is not tested after the first
    // wait, so a round that has begun still opens its boxes.
    if (mode.Value() != AutoBoxMode::PLAYING) co_return;
  }
  if (!panel || mode.Value() != AutoBoxMode::PLAYING) co_return;
  // Set before the refill subscription, because ResumeAfterRefill restarts the routine only from
  // PAUSE.
  mode.SetValue(AutoBoxMode::PAUSE);
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  // A pause for a waiting item returns before WaitForRefill, so gaining boxes does not resume it.
  if (bag && bag->GetFirstPending()) {
    JCore_UI::ShowNotice(Panel_AutoBox::kFoundItem, eng::LogLevel::Info);
    co_return;
  }
  panel->WaitForRefill();
  const ITutorialBox* box = TutorialViews::Box();
  // A forced tutorial suppresses just the message; the refill subscription is already in place.
  if (box && box->Forced()) co_return;
  JCore_UI* core = JCore_UI::Instance();
  if (core && core->UI_Notice_Check) core->UI_Notice_Check->Notice(panel->outOfBoxesMessage);
}

}  // namespace

ObservableValue<AutoBoxMode>& Panel_AutoBox::Mode() { return Singleton<ModeHolder>::Instance().mode; }

void Panel_AutoBox::VisitRefs(eng::RefVisitor& v) {
  v(btnStart);
  v(slot_Grade);
  v(Panel_SelectGrade);
  for (auto& s : slot_WeaponOptions) v(s);
  v(slot_OptionAll);
  for (auto& s : slot_Options) v(s);
  for (auto& s : slot_OpenAmount) v(s);
  v(boxAnimation);
}

void Panel_AutoBox::Init() {
  // A second pass would bind the listeners again, and a toggle flipped twice by one click would
  // end where it began.
  if (initialised_) return;
  initialised_ = true;
  if (slot_Grade) slot_Grade->panel_SelectGrade = Panel_SelectGrade;
  for (std::size_t i = 0; i < slot_WeaponOptions.size(); ++i) {
    Slot_AutoOption* slot = slot_WeaponOptions[i].Get();
    if (!slot) continue;
    // Slots and option kinds are parallel lists matched by index; a slot beyond the kinds keeps
    // its text but is still bound.
    if (slot->textOption && i < weaponOptionKinds.size()) {
      slot->textOption->SetText(OptionName(weaponOptionKinds[i]) + kWeaponOptionSuffix);
      slot->textOption->SetColor(kWeaponOptionColor);
    }
    BindToggle(slot);
  }
  for (std::size_t i = 0; i < slot_Options.size(); ++i) {
    Slot_AutoOption* slot = slot_Options[i].Get();
    if (!slot) continue;
    if (slot->textOption && i < optionKinds.size()) slot->textOption->SetText(OptionName(optionKinds[i]));
    BindToggle(slot);
  }
  if (slot_OptionAll && slot_OptionAll->btn)
    slot_OptionAll->btn->onClick.AddListener(eng::Bind<&Panel_AutoBox::SelectAllOptions>(this));
  for (std::size_t i = 0; i < slot_OpenAmount.size(); ++i) {
    Slot_AutoOption* slot = slot_OpenAmount[i].Get();
    if (!slot || !slot->btn) continue;
    // Amounts count from 1, so slot 0 stands for n = 1. The lambda copies n, as the loop variable
    // is gone by the time of the click.
    const auto n = static_cast<int32_t>(i) + 1;
    slot->btn->onClick.AddListener(
        eng::Action(eng::CallbackKey{this, slot}, [this, n] { SelectOpenAmount(n); }, eng::CallbackOwner::Of(this)));
  }
  if (btnStart) btnStart->onClick.AddListener(eng::Bind<&Panel_AutoBox::OnClickStart>(this));
  SaveManager::Instance().registry.Register(this);
}

void Panel_AutoBox::BindToggle(Slot_AutoOption* slot) {
  if (!slot->btn) return;
  // The listener holds a reference rather than the raw pointer, so it can notice that the slot is
  // gone.
  eng::Ref<Slot_AutoOption> ref = slot;
  slot->btn->onClick.AddListener(eng::Action(
      eng::CallbackKey{this, slot},
      [this, ref] {
        if (!ref) return;
        // Flipped first, because OnOptionClicked judges the state after the click.
        ref->toggleActive.Toggle();
        OnOptionClicked();
      },
      eng::CallbackOwner::Of(this)));
}

void Panel_AutoBox::SetToggle(const eng::Ref<Slot_AutoOption>& slot, bool on) {
  if (slot) slot->toggleActive.SetValue(on);
}

bool Panel_AutoBox::ToggleOn(const eng::Ref<Slot_AutoOption>& slot) { return slot && slot->toggleActive.Value(); }

void Panel_AutoBox::SelectAllOptions() {
  // The single options and the "all" toggle exclude each other, so the former are cleared. The
  // values are set directly, without passing through OnOptionClicked.
  for (auto& slot : slot_Options) SetToggle(slot, false);
  for (auto& slot : slot_WeaponOptions) SetToggle(slot, false);
  SetToggle(slot_OptionAll, true);
}

bool Panel_AutoBox::AnyToggle(const std::vector<eng::Ref<Slot_AutoOption>>& slots, bool value) const {
  // Empty slots match neither true nor false, so they do not influence the result.
  return std::any_of(slots.begin(), slots.end(), [value](const auto& s) { return s && ToggleOn(s) == value; });
}

void Panel_AutoBox::OnOptionClicked() {
  const bool any_on = AnyToggle(slot_Options, true) || AnyToggle(slot_WeaponOptions, true);
  const bool any_off = AnyToggle(slot_Options, false) || AnyToggle(slot_WeaponOptions, false);
  // Only a mix of on and off stays a selection. Switching off the last active option leaves none
  // on, and switching on the last inactive one leaves none off; both fall back to "all", so a
  // click never leaves the filter empty.
  if (!(any_on && any_off)) {
    SelectAllOptions();
    return;
  }
  SetToggle(slot_OptionAll, false);
}

bool Panel_AutoBox::IsAmountLocked(int32_t n) const {
  const EquipBoxManager* bag = AutoBoxLinks::Bag();
  const int32_t level = bag ? bag->boxData.GetLevel() : 0;
  // Amount n needs level + 1 to reach 5n - 4: n = 1 needs 1 and is open at level 0, n = 2 needs 6,
  // n = 3 needs 11. Without a bag the level counts as 0, so just n = 1 is open.
  return level + 1 < 5 * n - 4;
}

void Panel_AutoBox::SelectOpenAmount(int32_t n) {
  if (IsAmountLocked(n)) {
    // The number shown repeats the formula of IsAmountLocked; the two must change together. The
    // earlier choice stays in force.
    JCore_UI::ShowNotice(eng::Format(kLockedAmount, 5 * n - 4), eng::LogLevel::Info);
    return;
  }
  openAmount = n;
  for (std::size_t i = 0; i < slot_OpenAmount.size(); ++i)
    SetToggle(slot_OpenAmount[i], static_cast<int32_t>(i) + 1 == n);
}

void Panel_AutoBox::UpdateAmountLocks() {
  for (std::size_t i = 0; i < slot_OpenAmount.size(); ++i)
    if (Slot_AutoOption* slot = slot_OpenAmount[i].Get())
      NumberFormat::SetActiveIfChanged(slot->objectLock.Get(), IsAmountLocked(static_cast<int32_t>(i) + 1));
}

void Panel_AutoBox::OnEnable() {
  NumberFormat::SetActiveIfChanged(Panel_SelectGrade ? &Panel_SelectGrade->gameObject() : nullptr, false);
  // Opening the panel also stops an automatic run in progress.
  Mode().SetValue(AutoBoxMode::STOP);
  UpdateAmountLocks();
  // Counts down to the largest unlocked amount, stopping at 1. At level 10, n = 4 is locked (needs
  // 16) and n = 3 is open (needs 11), so 3 is selected. This replaces the previous choice on every
  // show.
  int32_t n = kMaxOpenAmount;
  while (IsAmountLocked(n) && n - 1 != 0) --n;
  SelectOpenAmount(n);
}

// The grade is a condition for every item; after that a single match is enough, either "all" or
// one active option with a nonzero value.
bool Panel_AutoBox::IsWanted(const EquipItem& item) const {
  const int32_t minimum = slot_Grade ? slot_Grade->SelectedGrade() : kDefaultGrade;
  if (item.GetGrade() < minimum) return false;
  if (ToggleOn(slot_OptionAll)) return true;
  for (std::size_t i = 0; i < slot_Options.size() && i < optionKinds.size(); ++i)
    if (ToggleOn(slot_Options[i]) && item.GetOptionValue(optionKinds[i]) != 0) return true;
  // Weapon options count for weapons alone, so any other item has used up its chances here.
  if (item.kind != EquipItem::kWeapon) return false;
  for (std::size_t i = 0; i < slot_WeaponOptions.size() && i < weaponOptionKinds.size(); ++i)
    if (ToggleOn(slot_WeaponOptions[i]) && item.GetOptionValue(weaponOptionKinds[i]) != 0) return true;
  return false;
}

void Panel_AutoBox::OnClickStart() {
  StartRoutine();
  NumberFormat::SetActiveIfChanged(&gameObject(), false);
}

void Panel_AutoBox::StartRoutine() {
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutineMono(kRoutineKind, AutoOpenRoutine(this));
}

void Panel_AutoBox::WaitForRefill() {
  refill_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::WeaponBox, ChangeListener::Bind<&Panel_AutoBox::OnBoxesChanged>(this), false);
}

void Panel_AutoBox::OnBoxesChanged(ItemChange change) {
  // Spending boxes raises the same event, but just a gain may resume the run.
  if (change.result != ItemChangeResult::INSERT) return;
  // Put off until after the frame, so the subscription is cleared outside its own callback.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&Panel_AutoBox::ResumeAfterRefill>(this));
}

void Panel_AutoBox::ResumeAfterRefill() {
  // One refill is enough; the routine subscribes again if it runs out once more.
  refill_.Clear();
  // A visible panel means the player is at the settings, and a mode other than PAUSE means the run
  // was stopped or already goes on.
  if (!gameObject().activeInHierarchy() && Mode().Value() == AutoBoxMode::PAUSE) StartRoutine();
  JCore_UI* core = JCore_UI::Instance();
  UI_Notice_Check* window = core ? core->UI_Notice_Check.Get() : nullptr;
  // The notice window is shared, so it is closed only while it still shows this panel's message.
  if (window && window->gameObject().activeInHierarchy() && window->textInfo &&
      window->textInfo->text() == outOfBoxesMessage)
    window->gameObject().SetActive(false);
}

// Stores the grade, an underscore and one list holding the active codes of both option groups. The
// "all" toggle has no entry of its own.
void Panel_AutoBox::SaveData() {
  std::vector<int32_t> ids;
  for (std::size_t i = 0; i < slot_Options.size() && i < optionKinds.size(); ++i)
    if (ToggleOn(slot_Options[i])) ids.push_back(optionKinds[i]);
  for (std::size_t i = 0; i < slot_WeaponOptions.size() && i < weaponOptionKinds.size(); ++i)
    if (ToggleOn(slot_WeaponOptions[i])) ids.push_back(weaponOptionKinds[i]);
  const int32_t grade = slot_Grade ? slot_Grade->SelectedGrade() : kDefaultGrade;
  SaveManager::Instance().registry.SetText(SaveKeys::AutoBox, std::to_string(grade) + "_" + TextUtil::JoinList(ids));
}

void Panel_AutoBox::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(SaveKeys::AutoBox);
  auto set_grade = [this](int32_t grade) {
    if (slot_Grade) slot_Grade->SetGrade(grade);
  };
  if (text.empty()) {
    set_grade(kDefaultGrade);
    SelectAllOptions();
    return;
  }
  // Without an underscore the whole text counts as the grade and the list part is empty. Both
  // views point into text, which must stay alive and unchanged while they are used.
  const std::size_t cut = text.find('_');
  const std::string_view head = std::string_view(text).substr(0, cut);
  const std::string_view rest = cut == std::string::npos ? std::string_view() : std::string_view(text).substr(cut + 1);
  const std::optional<int32_t> grade = eng::ParseInt32(head);
  if (!grade) {
    eng::Log::Error(kBadSave);
    set_grade(kDefaultGrade);
    SelectAllOptions();
    return;
  }
  // Keeps a stored grade inside the existing range, from 0 to kGradeCount - 1.
  set_grade(std::clamp(*grade, 0, GradeInfo::kGradeCount - 1));
  const std::optional<std::vector<std::string>> list = TextUtil::ParseList(rest);
  if (!list) {
    // An unreadable list resets just the options; the grade set above stays.
    SelectAllOptions();
    return;
  }
  // Entries are compared as text, so code 12 matches "12" but not "012".
  auto listed = [&list](int32_t code) {
    return std::find(list->begin(), list->end(), std::to_string(code)) != list->end();
  };
  for (std::size_t i = 0; i < slot_Options.size() && i < optionKinds.size(); ++i)
    SetToggle(slot_Options[i], listed(optionKinds[i]));
  for (std::size_t i = 0; i < slot_WeaponOptions.size() && i < weaponOptionKinds.size(); ++i)
    SetToggle(slot_WeaponOptions[i], listed(weaponOptionKinds[i]));
  SetToggle(slot_OptionAll, false);
}

}  // namespace game
