#pragma once
// The automatic box opener: opens weapon boxes round after round, keeps the drawn items that pass the
// player's filters (a minimum grade, and any of the chosen options or all options) and sells the
// rest. It pauses when a round kept an item or when the boxes run out; in the second case it resumes
// by itself one frame after new weapon boxes arrive, if its panel is closed by then. Showing the panel
// stops it (a running round still finishes). Mode is shared by every screen that follows the opener.
//
// The filters are saved under key 35 as "{grade}_{ids}", the ids of the options that are on in the
// list form "{50,26}" ("{}" for none), general options first. The text is outside input: a grade that
// is no number gives the defaults (grade C and all options), a grade outside 0 to 9 is held to that
// range, an empty list means all options.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/data/core/ObservableValue.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/items/ItemChange.h"
#include "game/data/save/ISaveFile.h"
#include "game/shop/AutoBoxMode.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/autobox/Panel_SelectGrade.h"
#include "game/ui/autobox/Slot_AutoGrade.h"
#include "game/ui/autobox/Slot_AutoOption.h"

namespace game {

class Panel_AutoBox : public eng::Component, public IUiInit, public ISaveFile {
  ENG_COMPONENT(Panel_AutoBox)

 public:
  static constexpr int32_t kMaxOpenAmount = 5;
  static constexpr int32_t kDefaultGrade = 1;
  static constexpr const char* kWeaponOptionSuffix = "(무기)";
  // #BD77FF
  static constexpr eng::Color kWeaponOptionColor{189 / 255.0f, 119 / 255.0f, 1, 1};
  static constexpr const char* kLockedAmount = "상자 레벨 {0} 부터 사용 가능합니다";
  static constexpr const char* kFoundItem = "쓸만한 아이템을 발견했습니다\n자동뽑기를 중지합니다";
  static constexpr const char* kBadSave = "자동뽑기 설정을 읽을 수 없어 기본값을 씁니다";
  // The routine's kind on the task manager: a new start stops one still running.
  static constexpr const char* kRoutineKind = "AutoOpenRoutine";
  // The option filters, in slot order.
  static constexpr auto& optionKinds = EquipItem::extraOptionPool;
  static constexpr auto& weaponOptionKinds = EquipItem::weaponExtraOptions;

  // The opener's state, one per world, STOP at first. Every write notifies.
  static ObservableValue<AutoBoxMode>& Mode();

  eng::Ref<eng::Button> btnStart;
  eng::Ref<Slot_AutoGrade> slot_Grade;
  eng::Ref<game::Panel_SelectGrade> Panel_SelectGrade;
  std::vector<eng::Ref<Slot_AutoOption>> slot_WeaponOptions;
  eng::Ref<Slot_AutoOption> slot_OptionAll;
  std::vector<eng::Ref<Slot_AutoOption>> slot_Options;
  // Element i opens i + 1 boxes per round.
  std::vector<eng::Ref<Slot_AutoOption>> slot_OpenAmount;
  // An IBoxAnimation.
  eng::Ref<eng::Component> boxAnimation;
  int32_t openAmount = 1;
  std::string outOfBoxesMessage =
      "상자를 모두 소모하여 자동뽑기를 중지합니다\n상자는 최고기록을 50m단위로 갱신하거나\n가끔씩 나타나는 "
      "보급선 또는\n상점을 통해 구매할 수 있습니다";

  // Binds the slots and buttons and registers with the save-file registry. Once, before the panel is
  // first shown.
  void Init() override;
  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "Panel_AutoBox"; }

  void SelectAllOptions();
  // After the clicked toggle flipped: all the same falls back to all options, else all options off.
  void OnOptionClicked();
  // True when the displayed box level is below 5n - 4.
  bool IsAmountLocked(int32_t n) const;
  void SelectOpenAmount(int32_t n);
  void UpdateAmountLocks();
  // Whether a drawn item is kept.
  bool IsWanted(const EquipItem& item) const;
  // Starts the routine on the task manager and hides the panel.
  void OnClickStart();
  // Out of boxes: the next boxes put in resume the routine after that frame.
  void WaitForRefill();
  void OnBoxesChanged(ItemChange change);
  void ResumeAfterRefill();

  void OnEnable() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void StartRoutine();
  void FollowBoxes(bool on);
  bool AnyToggle(const std::vector<eng::Ref<Slot_AutoOption>>& slots, bool value) const;
  void BindToggle(Slot_AutoOption* slot);
  static void SetToggle(const eng::Ref<Slot_AutoOption>& slot, bool on);
  static bool ToggleOn(const eng::Ref<Slot_AutoOption>& slot);

  bool initialised_ = false;
  eng::Subscriptions refill_;  // the box count, while waiting for a refill
};

}  // namespace game
