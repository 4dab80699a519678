#pragma once
// The ways to weapon boxes outside the automatic opener: the new-equipment button (opens one box and
// shows the drawn item, or leads to the shop's box tab), the town button that opens the weapon box
// detail screen, and the shop slot that sells a number of boxes for coins while its button is held.
// The two buttons show the progress toward the next free boxes of the depth record.
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/ItemChange.h"
#include "game/shop/AutoBoxMode.h"
#include "game/ui/buttons/JBtnPressed.h"

namespace game {

class EquipBoxManager;

// The weapon screen as the box buttons see it: shows the first waiting item beside the worn one. The
// screen plugs itself in as a component with this interface; until then the field stays empty.
class INewWeaponScreen {
 public:
  virtual ~INewWeaponScreen() = default;
  virtual void OpenUI() = 0;
};

// The open button as the new weapon screen uses it once the waiting items are gone.
class IBoxOpenButton {
 public:
  virtual ~IBoxOpenButton() = default;
  // Opens the next box (or shows what still waits).
  virtual void OpenUI() = 0;
  // Opens the box shop.
  virtual void OpenShopBox() = 0;
};

class Btn_NewEquip : public eng::Component, public IBoxOpenButton {
  ENG_COMPONENT(Btn_NewEquip)

 public:
  // The guide step after which a tap without boxes leads to the shop.
  static constexpr int32_t kShopStep = 1;
  static constexpr int kShopBoxTab = 1;
  static constexpr float kShopOpacity = 0.5f;
  static constexpr float kTabDelay = 0.01f;

  Btn_NewEquip() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::imageFilled, &Self::boxAnimation, &Self::UI_Weapon, &Self::textAmount);
  }

  eng::Ref<eng::Image> imageFilled;
  // An IBoxAnimation.
  eng::Ref<eng::Component> boxAnimation;
  // An INewWeaponScreen.
  eng::Ref<eng::Component> UI_Weapon;
  eng::Ref<eng::TextBase> textAmount;

  void OpenUI() override;
  void OpenShopBox() override;
  void RefreshFill(int32_t metres = 0);
  void RefreshAmount(ItemChange change);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SelectShopTab();
  void OpenWeaponScreen();
  eng::Subscriptions boxes_;
  eng::Subscriptions depth_;
};

class Btn_OpenUI_WeaponBoxDetail : public eng::Component {
  ENG_COMPONENT(Btn_OpenUI_WeaponBoxDetail)

 public:
  Btn_OpenUI_WeaponBoxDetail() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::imageFilled, &Self::UI_WeaponBoxDetail, &Self::textAmount, &Self::effectBox, &Self::button);
  }

  eng::Ref<eng::Image> imageFilled;
  // The detail screen object; the UI manager's UI_WeaponBox_Detail when the layout leaves it empty.
  eng::Ref<eng::SceneObject> UI_WeaponBoxDetail;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::SceneObject> effectBox;
  // The tap.
  eng::Ref<eng::Button> button;

  eng::SceneObject* DetailScreen() const;
  // What the player presses: the tap's object (a child of this one), else this one.
  eng::SceneObject& PressedObject() const;
  void OnClick();
  void OnModeChanged(AutoBoxMode mode);
  void RefreshFill(int32_t metres = 0);
  void RefreshAmount(ItemChange change);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
  eng::Subscriptions listening_;  // from Start on
};

class Slot_ShopWeaponBox : public eng::Component {
  ENG_COMPONENT(Slot_ShopWeaponBox)

 public:
  Slot_ShopWeaponBox() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::Amount, &Self::textBuy, &Self::textCost, &Self::btnBuy);
  }

  int32_t Amount = 1;
  eng::Ref<eng::TextBase> textBuy;
  eng::Ref<eng::TextBase> textCost;
  eng::Ref<JBtnPressed> btnBuy;
  ItemAmount cost;

  void Refresh();
  void OnCoinsChanged(ItemChange change);
  void Buy();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  eng::Subscriptions coins_;
};

}  // namespace game
