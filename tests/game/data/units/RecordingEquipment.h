#pragma once
// The player's worn equipment as a test sets it: items by kind, with a journal of the kinds asked for.
#include <map>
#include <memory>
#include <vector>

#include "engine/event/Callback.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/play/PlayerLinks.h"

namespace game::fakes {

class RecordingEquipment : public IEquippedItems, public eng::Lifetime {
 public:
  const EquipItem* GetItem(int32_t kind) const override {
    asked.push_back(kind);
    auto it = items.find(kind);
    return it == items.end() ? nullptr : it->second.get();
  }
  void Wear(std::unique_ptr<EquipItem> item) { items[item->kind] = std::move(item); }
  // Plugs itself into the player's links for as long as it lives.
  void Plug() {
    PlayerLinks::SetEquipment(this, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }

  std::map<int32_t, std::unique_ptr<EquipItem>> items;
  mutable std::vector<int32_t> asked;
};

}  // namespace game::fakes
