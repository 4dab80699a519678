#pragma once
// The supply item screen: one tab per supply kind (kind = tab index + 1), the kind's equipped items,
// its 25 items in a grid (grade S on top, grade D at the bottom) and three buttons acting on the whole
// kind: auto-equip (the best owned items), level-up-all and combine-all (which cascades upward). It
// also answers for the guide quests whether a kind has an item to level up or a free equip slot.
#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/animations/UI_Animation_Slide.h"
#include "game/ui/supply/Inventory_SupplyItem.h"
#include "game/ui/supply/UI_SupplyItem_Equiped.h"
#include "game/ui/supply/UI_SupplyItem_Info.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

class SupplyItem;
class Slot_SupplyItem;

class UI_SupplyItem : public eng::Component {
  ENG_COMPONENT(UI_SupplyItem)

 public:
  static constexpr const char* kNothingToEquip = "장착 가능한 아이템이 없습니다";
  static constexpr const char* kNothingToLevelUp = "강화 가능한 아이템이 없습니다";
  static constexpr const char* kNothingToCombine = "합성 가능한 아이템이 없습니다";

  eng::Ref<game::UI_SupplyItem_Equiped> UI_SupplyItem_Equiped;
  eng::Ref<game::UI_SupplyItem_Info> UI_SupplyItem_Info;
  eng::Ref<JTap_Controller> tap_Controller;
  eng::Ref<game::Inventory_SupplyItem> Inventory_SupplyItem;
  eng::Ref<UI_Animation_Slide> animationSlide;
  eng::Ref<eng::Button> btnAutoEquip;
  eng::Ref<eng::Button> btnLevelUpAll;
  eng::Ref<eng::Button> btnCombineAll;

  // Selected tab index + 1 (kind 1 without a tab control or before it starts).
  int32_t GetSelectedKind() const;
  void UpdateUI();
  bool IsCanLevelUP(int32_t kind) const;
  bool IsCanEquip(int32_t kind) const;
  void AutoEquip();
  void LevelUpAll();
  void CombineAll();
  void OnKindTabChanged();
  void OnSupplyItemChanged(int32_t code);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void InitSlot(Slot_SupplyItem* slot);
  void OnClickSlot(JUI_SlotDisplay* slot);
  void OnItemsChanged();

  // The list the grid shows; the grid keeps a pointer to it.
  std::vector<SupplyItem*> items_;
  eng::Subscriptions listening_;
};

}  // namespace game
