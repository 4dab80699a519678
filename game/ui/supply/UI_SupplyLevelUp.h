#pragma once
// The level-up popup of a supply item: the item and a copy one or two levels on (from level 0 the
// copy takes two steps), both effects of each, one button for one level and one for as many as the
// pieces allow. Either button hides the popup before the item levels up.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/data/supply/SupplyItem.h"
#include "game/ui/supply/Slot_SupplyItem.h"

namespace game {

class UI_SupplyLevelUp : public eng::Component {
  ENG_COMPONENT(UI_SupplyLevelUp)

 public:
  static constexpr const char* kMaxLevel = "아이템이 최대 레벨 입니다!";

  eng::Ref<Slot_SupplyItem> slot_Item;
  eng::Ref<Slot_SupplyItem> slot_ItemNext;
  // Option lines (IOptionLine).
  eng::Ref<eng::Component> option_Equip;
  eng::Ref<eng::Component> option_Obtain;
  eng::Ref<eng::Component> option_EquipNext;
  eng::Ref<eng::Component> option_ObtainNext;
  eng::Ref<eng::Button> btnLevelUp;
  eng::Ref<eng::Button> btnLevelUpMax;

  // Below the top level shows the popup for the item; at the top level only the notice.
  void OpenPanel(SupplyItem* item);
  void UpdateUI();
  // A copy one level on, two from level 0 (below the top level). The copy pays with its own pieces,
  // which may go below 0; the item is left alone. Each step is announced like any level-up.
  static std::unique_ptr<SupplyItem> MakeNextLevelItem(const SupplyItem& item);
  void LevelUpOnce();
  void LevelUpMax();
  SupplyItem* Item() const;

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(slot_Item);
    v(slot_ItemNext);
    v(option_Equip);
    v(option_Obtain);
    v(option_EquipNext);
    v(option_ObtainNext);
    v(btnLevelUp);
    v(btnLevelUpMax);
  }

 private:
  std::unique_ptr<SupplyItem> next_;
};

}  // namespace game
