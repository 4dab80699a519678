#pragma once
// The two attendance screens of the town's sub area: the monthly calendar (UI_Attendance) and the
// new-player calendar (UI_Attendance_New). One slot per day: days already received are marked, today's
// slot alone can be tapped while today's reward is not taken, and the town menu button's red dot is on
// while it is not. The calendars live in the game manager; a screen binds its slots to the rewards the
// first time the calendar has them (at the UI manager's start or when first shown), never more slots
// than there are rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/town/Btn_Menu.h"

namespace game {

class AttendanceCalendar;

class Slot_Attendance : public eng::Component {
  ENG_COMPONENT(Slot_Attendance)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::panelReceived, &Self::effectCanReward, &Self::iconItem, &Self::textAmount, &Self::btn);
  }

  eng::Ref<eng::SceneObject> panelReceived;
  eng::Ref<eng::SceneObject> effectCanReward;
  eng::Ref<eng::Image> iconItem;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::Button> btn;

  // Not tappable; the received mark as given; no claimable effect.
  void SetSlot(bool received);
  void SetSlotCanReward();
  void SetItem(const ItemAmount& reward);
};

class UI_Attendance : public eng::Component, public IUiInit {
  ENG_COMPONENT(UI_Attendance)

 public:
  static constexpr int32_t kMenuQuest = 55;
  static constexpr const char* kNoSlotScript = "일일 보상 슬롯 스크립트가 없습니다";

  UI_Attendance() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::trGrid, &Self::Btn_Menu, &Self::slotList); }

  eng::Ref<eng::SceneObject> trGrid;
  eng::Ref<game::Btn_Menu> Btn_Menu;
  std::vector<eng::Ref<Slot_Attendance>> slotList;

  // Hides the menu button and follows the guide quests and the calendar.
  void Init() override;
  void UpdateUI();
  void UpdateRedDot();
  virtual void OnQuestChanged();
  // Today's reward, through the calendar (which refuses a second claim).
  void ClaimToday();

  virtual AttendanceCalendar* GetCalendar() const;

  void OnEnable() override;
  void OnDestroy() override;

 protected:
  virtual void CollectSlots(size_t required);
  void CheckSlotCount(size_t required) const;
  void StopWatchingQuests();
  void ShowMenuButton(bool shown);

 private:
  // The creation steps, once the calendar has its rewards.
  void BindCalendar();
  void SetRewards(const std::vector<ItemAmount>& rewards);

  eng::Weak<AttendanceCalendar> bound_;
  eng::Subscriptions calendar_;  // the bound calendar (its slots) and the one followed for the red dot
  eng::Subscriptions quests_;    // the tutorial, until the menu quest is reached
};

class UI_Attendance_New : public UI_Attendance {
  ENG_COMPONENT(UI_Attendance_New)

 public:
  static constexpr int32_t kNewMenuQuest = 13;

  UI_Attendance_New() = default;
  static void Fields(eng::FieldList<Self> f) {
    UI_Attendance::Fields(f);
    f(&Self::slots);
  }

  // The day slots in day order.
  std::vector<eng::Ref<Slot_Attendance>> slots;

  // The menu button shows only while days are left.
  void OnQuestChanged() override;
  AttendanceCalendar* GetCalendar() const override;

 protected:
  void CollectSlots(size_t required) override;
};

}  // namespace game
