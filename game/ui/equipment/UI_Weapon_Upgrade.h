#pragma once
// The popup of the weapon screen that raises an equipment item's upgrade level by one. It shows, for
// the upgrade level now and the next one, the level, the diamonds a sale returns, the squad's combat
// power and the option values, with the price (gem stones as many as the item's level and diamonds)
// and the chance of success. An attempt pays the price whatever the roll; a success raises the item's
// upgrade level, which multiplies its attack and coin options. At +9 the item can rise no further:
// the popup does not open for it, and once an attempt reaches +9 the upgrade button is disabled and
// an attempt is refused before anything is paid.
//
// The item is the holder's (the equipment manager's), so a success changes the player's item at once.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/equipment/EquipItem.h"
#include "game/ui/equipment/Slot_EquipItem.h"

namespace game {

class UI_Weapon_Upgrade : public eng::Component {
  ENG_COMPONENT(UI_Weapon_Upgrade)

 public:
  static constexpr const char* kMaxUpgradeOpen = "예외처리 - 장비최대강화 라서 창 안열림";
  static constexpr const char* kMaxUpgradeTry = "예외처리 - 장비최대강화 라서 강화 안함";
  static constexpr const char* kNoItem = "강화할 장비가 없습니다";

  // The weapon screen (an IWeaponScreen), redrawn after each attempt.
  eng::Ref<eng::Component> UI_Weapon;
  eng::Ref<Slot_EquipItem> slot_EquipItem;
  eng::Ref<eng::TextBase> text_Level_Now;
  eng::Ref<eng::TextBase> text_Level_Next;
  eng::Ref<eng::TextBase> text_Price_Now;
  eng::Ref<eng::TextBase> text_Price_Next;
  eng::Ref<eng::TextBase> text_DPS_Now;
  eng::Ref<eng::TextBase> text_DPS_Next;
  // One row per option; rows past the item's options are hidden.
  std::vector<eng::Ref<eng::TextBase>> text_Option1_Name;
  std::vector<eng::Ref<eng::TextBase>> text_Option1_Now;
  std::vector<eng::Ref<eng::TextBase>> text_Option1_Next;
  eng::Ref<eng::TextBase> text_Cost_Gem;
  eng::Ref<eng::TextBase> text_Cost_Dia;
  eng::Ref<eng::TextBase> text_Success_Rate;
  eng::Ref<eng::TextBase> text_Extra_Rate;
  eng::Ref<eng::Button> btnUpgrade;
  eng::Ref<eng::Button> btnCancle;
  eng::Ref<eng::SceneObject> effect_Success;
  eng::Ref<eng::SceneObject> effect_Fail;
  EquipItem* item = nullptr;
  std::unique_ptr<EquipItem> previewItem;

  // Refused (logged, stays closed) for no item and for an item at +9.
  void OpenPanel(EquipItem* value);
  // The item one upgrade level higher.
  void BuildPreview();
  void UpdateUI();
  // One attempt: pays both costs at once (nothing when either falls short), then rolls the chance.
  void UpgradeWeapon();
  void ClosePanel();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void RedrawWeaponScreen();
};

}  // namespace game
