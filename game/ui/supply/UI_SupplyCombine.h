#pragma once
// The combine panel of the supply item info panel: five spare pieces of an item make one piece of the
// next item (index + 1 within the grade, then index 0 of the next grade; nothing after grade S index
// 4). The panel shows the item and the next one with the pieces a combine takes and gives, and lets
// the player choose how many to make; its static operations also serve the supply item screen.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ActionList.h"
#include "game/ui/supply/Slot_SupplyItem.h"
#include "game/ui/supply/SupplyViewLinks.h"

namespace game {

class UI_SupplyCombine : public eng::Component, public ISupplyCombinePanel {
  ENG_COMPONENT(UI_SupplyCombine)

 public:
  static constexpr int32_t NeedAmountForCombine = SupplyViewLinks::NeedAmountForCombine;
  static constexpr const char* kCannotCombine = "합성이 불가능한 아이템입니다";
  static constexpr const char* kNothingToCombine = "합성 가능한 아이템이 없습니다";
  static constexpr const char* kMaxAmountFormat = "최대 합성 가능 수 : {0}개 ";
  static constexpr const char* kRed = "CC4C4C";
  static constexpr const char* kGreen = "27D22C";

  // With the number of pieces made by every successful combine.
  static ListenerEvent<int32_t>& onCombine();

  eng::Ref<Slot_SupplyItem> slot_Item;
  eng::Ref<Slot_SupplyItem> slot_ItemNext;
  eng::Ref<eng::TextBase> textCombineAmount;
  eng::Ref<eng::TextBase> textMaxAmount;
  eng::Ref<eng::Button> btnMin;
  eng::Ref<eng::Button> btnSub;
  eng::Ref<eng::Button> btnAdd;
  eng::Ref<eng::Button> btnMax;
  eng::Ref<eng::Button> btnCombine;
  eng::Ref<eng::Button> btnCombine_All;
  int32_t combineCount = 0;

  // None for a missing item and after grade S index 4.
  static SupplyItem* GetNextItem(const SupplyItem* item);
  // Makes `count` pieces of the next item from 5 x count spare pieces; false, changing nothing, when
  // the item is missing, count is not positive, there is no next item or the pieces fall short. Raises
  // onCombine only: the callers raise the change event and play the sound.
  static bool Combine(SupplyItem* item, int32_t count);

  void OpenPanel(SupplyItem* item) override;
  void UpdateUI();
  int32_t GetMaxCombine() const;
  void SetMin();
  void Sub();
  void Add();
  void SetMax();
  void CombineChosen();
  // The item and every following index of its grade, each combined as far as its pieces go.
  void CombineChain();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override;
};

}  // namespace game
