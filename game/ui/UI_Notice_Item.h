#pragma once
// The strip of items gained in quick succession: each code gets one slot with the sum gained so far,
// in the order first gained, at most kMaxCodes (a new code beyond that drops the oldest). Every add
// redraws 0.1 s later; the strip hides 2 s of game time after its last redraw and starts empty again.
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/items/ItemAmount.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UI_Notice_Item : public eng::Component {
  ENG_COMPONENT(UI_Notice_Item)

 public:
  static constexpr size_t kMaxCodes = 10;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kUpdateDelay = 0.1f;

  std::vector<eng::Ref<JUI_SlotDisplay>> slotItems;
  std::vector<int> order;
  std::map<int, ItemAmount> totals;
  float remainTime = kShowSeconds;

  void AddList(const ItemAmount& item);
  void UpdateUI();

  void Update() override;
  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& slot : slotItems) v(slot);
  }
};

}  // namespace game
