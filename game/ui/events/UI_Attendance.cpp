/*
 * Draws an attendance calendar on a row of day slots and passes taps back to it. BindCalendar does
 * the one-time work of gathering slots, handing out rewards and subscribing; Init and OnEnable
 * both try it, since the rewards may not be ready at the first call. After that the calendar's
 * change event drives UpdateUI for the slots and UpdateRedDot for the menu button.
 * UI_Attendance_New replaces the sources of calendar and slots and the quest condition, and reuses
 * the rest.
 */
#include "game/ui/events/UI_Attendance.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/AttendanceCalendar.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/town/UI_Town.h"

namespace game {

// ---------------------------------------------------------------- slot

void Slot_Attendance::SetSlot(bool received) {
  if (btn) btn->SetInteractable(false);
  NumberFormat::SetActiveIfChanged(panelReceived.Get(), received);
  NumberFormat::SetActiveIfChanged(effectCanReward.Get(), false);
}

// Leaves the received mark alone: UpdateUI has already run SetSlot(i < d) on this slot, which is
// false for today and hides the mark.
void Slot_Attendance::SetSlotCanReward() {
  if (btn) btn->SetInteractable(true);
  NumberFormat::SetActiveIfChanged(effectCanReward.Get(), true);
}

void Slot_Attendance::SetItem(const ItemAmount& reward) {
  if (iconItem) iconItem->SetSprite(reward.GetSlotIcon());
  if (textAmount) textAmount->SetText(reward.GetSlotText());
}

// ---------------------------------------------------------------- monthly screen

AttendanceCalendar* UI_Attendance::GetCalendar() const {
  GameManager* game = GameManager::Find();
  return game ? game->Attendance_Month.get() : nullptr;
}

void UI_Attendance::BindCalendar() {
  AttendanceCalendar* calendar = GetCalendar();
  // A second call for the same calendar stops here; otherwise the slot buttons would get their
  // click listener twice and UpdateUI a second subscription.
  if (!calendar || bound_ == calendar) return;
  const std::vector<ItemAmount> rewards = calendar->GetRewards();
  // Leaving before bound_ is set lets the next OnEnable try again.
  if (rewards.empty()) return;  // the calendar is not set up yet
  bound_ = eng::Weak<AttendanceCalendar>(calendar);
  slotList.clear();
  // Must precede SetRewards, which pairs slotList with the rewards by position.
  CollectSlots(rewards.size());
  SetRewards(rewards);
  calendar_ += calendar->onChanged.Subscribe(eng::Bind<&UI_Attendance::UpdateUI>(this));
}

// A slot's position is its day, so a child without the script ends the gathering instead of being
// skipped, which would move later days one place forward. If child 3 lacks it, slots 0 to 2 remain
// and the count check logs the shortfall.
void UI_Attendance::CollectSlots(size_t required) {
  if (trGrid) {
    const auto& children = trGrid->children();
    for (size_t i = 0; i < children.size(); ++i) {
      auto* slot = children[i]->GetComponent<Slot_Attendance>();
      if (!slot) {
        eng::Log::Error(std::string(kNoSlotScript) + std::to_string(i));
        break;
      }
      slotList.push_back(slot);
    }
  }
  CheckSlotCount(required);
}

void UI_Attendance::CheckSlotCount(size_t required) const {
  if (slotList.size() == required) return;
  eng::Log::Error("슬롯 수가 맞지 않습니다\t슬롯 : " + std::to_string(slotList.size()) +
                  "\t필요수 : " + std::to_string(required));
}

void UI_Attendance::SetRewards(const std::vector<ItemAmount>& rewards) {
  // Only the slots that have a reward are bound; a mismatch is logged by the gathering.
  const size_t n = std::min(slotList.size(), rewards.size());
  for (size_t i = 0; i < n; ++i) {
    Slot_Attendance* slot = slotList[i].Get();
    if (!slot) continue;
    slot->SetItem(rewards[i]);
    // The handler carries no day: the calendar decides what is claimed, and UpdateUI leaves just
    // today's button tappable.
    if (slot->btn) slot->btn->onClick.AddListener(eng::Bind<&UI_Attendance::ClaimToday>(this));
  }
}

void UI_Attendance::ClaimToday() {
  if (AttendanceCalendar* calendar = GetCalendar()) calendar->Claim();
}

void UI_Attendance::Init() {
  BindCalendar();
  ShowMenuButton(false);
  if (TutorialManager* tutorial = TutorialLinks::Tutorial()) {
    quests_ += tutorial->onChanged.Subscribe(eng::Bind<&UI_Attendance::OnQuestChanged>(this));
  }
  // Subscribed separately from the slots, so the red dot follows the calendar even if BindCalendar
  // returned early for lack of rewards.
  if (AttendanceCalendar* calendar = GetCalendar())
    calendar_ += calendar->onChanged.Subscribe(eng::Bind<&UI_Attendance::UpdateRedDot>(this));
}

void UI_Attendance::ShowMenuButton(bool shown) {
  if (Btn_Menu) NumberFormat::SetActiveIfChanged(&Btn_Menu->gameObject(), shown);
}

void UI_Attendance::OnQuestChanged() {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  // With no tutorial manager the quest counts as reached.
  if (tutorial && !tutorial->IsCompletedOrCurrent(kMenuQuest)) return;
  ShowMenuButton(true);
  // Not at once: the manager is walking its listeners.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&UI_Attendance::StopWatchingQuests>(this));
}

// From here on quest steps no longer reach OnQuestChanged, so they cannot bring back the menu
// button that UpdateUI hides once the calendar is finished.
void UI_Attendance::StopWatchingQuests() { quests_.Clear(); }

void UI_Attendance::UpdateRedDot() {
  const AttendanceCalendar* calendar = GetCalendar();
  if (!calendar || !Btn_Menu) return;
  NumberFormat::SetActiveIfChanged(Btn_Menu->redDot.Get(), !calendar->claimedToday);
}

void UI_Attendance::OnEnable() {
  // Binding comes first because UpdateUI measures the day against the number of slots gathered.
  BindCalendar();
  UpdateUI();
}

void UI_Attendance::UpdateUI() {
  // A calendar change while the screen is hidden can be skipped, as OnEnable redraws.
  if (!gameObject().activeInHierarchy()) return;
  const AttendanceCalendar* calendar = GetCalendar();
  if (!calendar) return;
  const int32_t d = calendar->day;
  const int32_t count = static_cast<int32_t>(slotList.size());
  // The day is a zero-based index: with 7 slots, day 6 is the last one and day 7 means finished.
  if (d >= count) {
    // Every day received.
    ShowMenuButton(false);
    if (UI_Manager* ui = UI_Manager::Find())
      if (ui->UI_Town_Controller) ui->UI_Town_Controller->CloseSubTown();
    return;
  }
  // With d = 3, slots 0 to 2 are marked received and the rest are plain and locked; slot 3 gets
  // its state below.
  for (int32_t i = 0; i < count; ++i)
    if (Slot_Attendance* slot = slotList[static_cast<size_t>(i)].Get()) slot->SetSlot(i < d);
  // A negative day has no slot for today, and cast to size_t it would index far beyond the list.
  if (d < 0) return;
  if (Slot_Attendance* today = slotList[static_cast<size_t>(d)].Get()) {
    if (calendar->claimedToday)
      today->SetSlot(true);
    else
      today->SetSlotCanReward();
  }
}

void UI_Attendance::OnDestroy() {
  quests_.Clear();
  calendar_.Clear();  // nothing for a calendar already gone with its game manager
}

// ---------------------------------------------------------------- new-player screen

AttendanceCalendar* UI_Attendance_New::GetCalendar() const {
  GameManager* game = GameManager::Find();
  return game ? game->Attendance_New.get() : nullptr;
}

void UI_Attendance_New::CollectSlots(size_t required) {
  // The slots come from an assigned list instead of the grid's children, so its order decides the
  // days.
  for (const auto& slot : slots) slotList.push_back(slot);
  CheckSlotCount(required);
}

void UI_Attendance_New::OnQuestChanged() {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  if (tutorial && !tutorial->IsCompletedOrCurrent(kNewMenuQuest)) return;
  const AttendanceCalendar* calendar = GetCalendar();
  // With 7 rewards, day 6 still shows the button and day 7 leaves it hidden; the quest watch ends
  // in both cases.
  if (calendar && calendar->day < static_cast<int32_t>(calendar->GetRewards().size())) ShowMenuButton(true);
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&UI_Attendance_New::StopWatchingQuests>(this));
}

}  // namespace game
