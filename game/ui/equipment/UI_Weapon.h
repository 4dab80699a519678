#pragma once
// The new weapon screen, a child of the equipment screen: the first waiting item drawn from a box
// beside the item worn in its slot, with equip and sell buttons, or, while the automatic box opening
// runs, only its stop button. After a sale it moves straight on: to the next waiting item, to the next
// box, to the box shop, or (automatic opening paused) back to the automatic opening. While shown the
// follow camera's vertical offset is -7; on hide it goes back to the equipment screen's -2, but only
// while that screen is still shown (else its own 8 stands).
#include <cstdint>
#include <memory>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/shop/AutoBoxMode.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/animations/ItemSellAnimation.h"
#include "game/ui/animations/UI_Animation_CenterBounce.h"
#include "game/ui/equipment/IWeaponScreen.h"
#include "game/ui/equipment/Info_Weapon_Equiped.h"
#include "game/ui/equipment/Info_Weapon_New.h"
#include "game/ui/equipment/UI_Weapon_Upgrade.h"
#include "game/ui/shop/WeaponBoxButtons.h"

namespace game {

class EquipBoxManager;
class UI_WeaponBox_Detail;

// The weapon box open button as the new weapon screen uses it.

class UI_Weapon : public eng::Component, public IWeaponScreen, public INewWeaponScreen, public IUiInit {
  ENG_COMPONENT(UI_Weapon)

 public:
  static constexpr const char* kSellUpgraded = "강화 된 장비입니다\n정말로 판매하시겠습니까?";
  static constexpr const char* kSellBetter = "정말로 판매하시겠습니까?";
  static constexpr int32_t kGapShown = -7;
  static constexpr int32_t kGapParent = -2;

  eng::Ref<eng::Button> btn_Sell;
  eng::Ref<eng::Button> btn_Equip;
  // Hidden in every mode.
  eng::Ref<eng::Button> btn_Upgrade;
  eng::Ref<eng::Button> btn_PauseAuto;
  eng::Ref<Info_Weapon_Equiped> infoEquiped;
  eng::Ref<Info_Weapon_New> infoNew;
  eng::Ref<Info_Weapon_Equiped> infoItem;
  eng::Ref<UI_WeaponBox_Detail> weaponBox_Detail;
  eng::Ref<game::UI_Weapon_Upgrade> UI_Weapon_Upgrade;
  eng::Ref<UI_Animation_CenterBounce> centerBounceAnimation;
  eng::Ref<ItemSellAnimation> itemSellAnimation;
  // An IBoxOpenButton (the weapon box open button).
  eng::Ref<eng::Component> btn_NewEquip;

  // Set when boxes were opened since the last refresh.
  bool showNewMark = false;

  void OpenUI() override;
  void UpdateUI() override;
  void SetModeAuto(AutoBoxMode mode);
  void OnClickSell();
  void SellAndContinue();
  void OnClickEquip();
  void OnClickUpgrade();

  // The creation steps, once (also before the first showing); then follows the player's box manager.
  void Init() override;
  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void OnBoxesOpened(int32_t count);
  void StopAuto();
  void Follow();
  void Unfollow();

  bool created_ = false;
  eng::Weak<EquipBoxManager> followed_;
  eng::Subscriptions opened_;  // the followed bag's openings
  eng::Subscriptions mode_;
};

}  // namespace game
