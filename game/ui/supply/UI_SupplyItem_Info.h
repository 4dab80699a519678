#pragma once
// The info panel of one supply item: its cell, name and both effects, equip or unequip, steps to the
// previous and next item of the kind, and the combine and level-up popups. The supply item screen
// redraws it on every change of the supply items while it is shown.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/supply/Slot_SupplyItem.h"
#include "game/ui/supply/UI_SupplyLevelUp.h"

namespace game {

class SupplyItem;

class UI_SupplyItem_Info : public eng::Component {
  ENG_COMPONENT(UI_SupplyItem_Info)

 public:
  static constexpr const char* kUnequip = "장착해제";
  static constexpr const char* kEquip = "장착하기";

  eng::Ref<eng::TextBase> textName;
  eng::Ref<Slot_SupplyItem> slot;
  // Option lines (IOptionLine).
  eng::Ref<eng::Component> option_Equip;
  eng::Ref<eng::Component> option_Obtain;
  eng::Ref<eng::Button> btn_Before;
  eng::Ref<eng::Button> btn_Next;
  eng::Ref<eng::Button> btn_Equip;
  eng::Ref<eng::TextBase> textEquip;
  eng::Ref<eng::Button> btn_LevelUp;
  eng::Ref<eng::Button> btn_Combine;
  // An ISupplyCombinePanel.
  eng::Ref<eng::Component> UI_SupplyCombine;
  eng::Ref<game::UI_SupplyLevelUp> UI_SupplyLevelUp;

  void OpenUI(SupplyItem* value);
  void UpdateUI();
  // Through the supply item manager: not owned or no free slot is refused with its notice.
  void ToggleEquip();
  void OpenLevelUp();
  void OpenCombine();
  void ShowBefore();
  void ShowNext();
  SupplyItem* Item() const { return item_; }

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(textName);
    v(slot);
    v(option_Equip);
    v(option_Obtain);
    v(btn_Before);
    v(btn_Next);
    v(btn_Equip);
    v(textEquip);
    v(btn_LevelUp);
    v(btn_Combine);
    v(UI_SupplyCombine);
    v(UI_SupplyLevelUp);
  }

 private:
  SupplyItem* item_ = nullptr;
};

}  // namespace game
