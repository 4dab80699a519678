#pragma once
// What the supply item views use around them: the option line they draw an effect in, the combine
// panel the info panel opens, the order of items within a kind, and the running game's supply item
// manager. The option line and the combine panel are screens of their own that implement these
// interfaces; a field that holds none is passed over.
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/data/items/StatValue.h"
#include "game/ui/equipment/IOptionLine.h"

namespace game {

class SupplyItem;
class SupplyItemManager;

class ISupplyCombinePanel {
 public:
  virtual ~ISupplyCombinePanel() = default;
  virtual void OpenPanel(SupplyItem* item) = 0;
};

class SupplyViewLinks {
 public:
  // Pieces that make one piece of the next item.
  static constexpr int32_t NeedAmountForCombine = 5;
  static constexpr int32_t kLastGrade = 4;
  static constexpr int32_t kLastIndex = 4;

  // The game manager's supply item manager, or null.
  static SupplyItemManager* Manager();
  // (g, t - 1), or (g - 1, 4) at t 0; none before (0, 0) or without a manager.
  static SupplyItem* GetPreviousItem(const SupplyItem* item);
  // (g, t + 1), or (g + 1, 0) at t 4; none after (4, 4) or without a manager.
  static SupplyItem* GetNextItem(const SupplyItem* item);
  static bool IsEquipped(const SupplyItem* item);
  // Raises the manager's change event.
  static void NotifyChanged();
  static void SetOption(const eng::Ref<eng::Component>& line, const StatValue& option, int32_t grade);
  static void PlaySound(int32_t code);
  static void Notice(const std::string& text);
};

}  // namespace game
