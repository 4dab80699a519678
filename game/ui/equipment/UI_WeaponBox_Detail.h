#pragma once
// The equipment screen of the town: the item worn in each of the seven slots, the squad's damage per
// second with a floating change text, the equipment bonuses of ten abilities, the equipment level with
// its bar, and the box level with a mark when the box level can be advanced. It holds the automatic
// box panel, the new weapon screen and the box level panel, which opens in box level mode. While shown
// the follow camera's vertical offset is -2; it goes back to 8 on hide.
//
// Several changes of the equipment in one frame redraw once, after the frame.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CastCache.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/equipment/Info_Weapon_Equiped.h"
#include "game/ui/equipment/Slot_EquipItem.h"
#include "game/ui/equipment/Slot_Option.h"

namespace game {

class EquipBoxManager;
class EquipItem;
class EquipItemManager;

class UI_WeaponBox_Detail : public eng::Component, public IWeaponBoxDetailScreen, public IAutoBoxDetailScreen {
  ENG_COMPONENT(UI_WeaponBox_Detail)

 public:
  static constexpr const char* kEquipLevelPrefix = "장비레벨 Lv.";
  static constexpr const char* kMax = "MAX";
  static constexpr int32_t kMaxEquipLevel = 30000;
  // The guide quest from which the box level mark may show.
  static constexpr int32_t kBoxLevelQuest = 80;
  static constexpr int32_t kGapShown = -2;
  static constexpr int32_t kGapHidden = 8;
  // Bolts one box option takes at each box level 0 to 28.
  static constexpr std::array<int32_t, 29> optionMaterial{
      20,   35,   50,   70,   100,  150,  300,  500,   1000,  1500,  2000,  2500,  3000,  3500,  4000,
      5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000, 20000, 23000, 26000, 30000, 35000};
  // The abilities listed, in order: attack, attack increase, coin gain, damage, attack speed, critical
  // chance, critical damage, reload time, skill cool-down, skill damage.
  static constexpr std::array<int32_t, 10> abilityCodes{1, 2, 11, 3, 25, 50, 51, 67, 9, 4};

  eng::Ref<eng::TextBase> text_DPS;
  std::vector<eng::Ref<Slot_Option>> slot_Abilities;
  eng::Ref<eng::TextBase> textEquipLevel;
  eng::Ref<eng::Slider> sliderEquipLevel;
  eng::Ref<eng::TextBase> textSliderEquipLevel;
  // Slot i shows weapon type i + 1.
  std::vector<eng::Ref<Slot_EquipItem>> slot_Equips;
  eng::Ref<Info_Weapon_Equiped> infoItem;
  eng::Ref<eng::SceneObject> Panel_Resource_TimeSkip;
  eng::Ref<eng::SceneObject> Panel_Resource_Bolt;
  eng::Ref<eng::Component> Btn_WeaponBoxOpen;
  // Empty until the box level panel exists.
  eng::Ref<eng::SceneObject> Panel_WeaponBoxLevel;
  eng::Ref<eng::TextBase> textBoxLevel;
  eng::Ref<eng::SceneObject> noticeBoxLevel;
  // May be empty.
  eng::Ref<eng::SceneObject> noticeBoxLevel_Town;
  eng::Ref<eng::Button> Btn_AutoBox;
  // A Panel_AutoBox (an IUiInit).
  eng::Ref<eng::Component> Panel_AutoBox;
  eng::Ref<UI_SlideTextAwayDisplay> valueChnageShow_DPS;
  eng::Ref<UI_SlideTextAwayDisplay> valueChnageShow_EXP;
  eng::Ref<eng::Button> Btn_BoxLevel;
  eng::Ref<eng::Button> Btn_Close;
  // The new weapon screen (an IWeaponScreen).
  eng::Ref<eng::Component> ui_Weapon;

  int32_t highlightedSlot = -1;
  bool valuesShown = false;
  double lastDps = 0;
  double lastExp = 0;

  // Box level mode.
  bool ToggleUpgradeMode() const { return upgrade_mode_; }
  void SetUpgradeMode(bool on);

  void UpdateUI();
  void QueueUpdateUI();
  void ClickSlot(int32_t index);
  void SetEquipSlotHighlight(bool on);
  void OnCloseInfo();
  void ShowValueChanges(double dps, double exp);
  void ShowEquipLevel();
  void ShowBoxLevel();
  bool CanAdvanceBoxLevel() const;
  void OnClickClose();

  // IWeaponBoxDetailScreen
  IUiInit* AutoBoxPanel() override;
  IUiInit* WeaponScreen() override;
  // IAutoBoxDetailScreen
  void HideWeaponScreen() override;
  bool IsUpgradeMode() const override { return upgrade_mode_; }
  void OpenWeaponScreen() override;

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  // ui_Weapon as the screen to initialise, cast once per screen (the UI manager asks every frame).
  CastCache<IUiInit> weapon_view_;

  void Follow();
  void Unfollow();
  void OnBoxItemChanged();
  double GetEquipExp() const;
  static void SetGap(int32_t gap);

  bool upgrade_mode_ = false;
  bool update_queued_ = false;
  eng::Weak<EquipItemManager> followed_;
  eng::Subscriptions following_;  // the followed equipment and its box bag
  eng::Subscriptions bolts_;
};

}  // namespace game
