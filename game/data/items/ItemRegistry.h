#pragma once
// What the game knows about each item code: display name, description, icon, rarity and, optionally,
// a handler that takes an item over when it is granted (nothing is stored for such items). Filled once
// by the content's item register; an unregistered code answers "Unknown", no description, the default
// sprite, the white rarity and no handler. One table per world.
#include <map>
#include <optional>
#include <string>

#include "engine/event/Callback.h"
#include "engine/render/Sprite.h"
#include "game/data/items/ItemAmount.h"

namespace game {

class Rarity;

using ItemGainHandler = eng::Callback<ItemAmount>;

class ItemRegistry {
 public:
  // A code already registered is refused with a log; the first registration stays. Texts that are
  // absent (nullopt) are not stored, nor a rarity of 0 or less, nor an empty handler.
  static void Register(int itemCode, const std::string& name,
                       std::optional<std::string> iconName = std::nullopt, int rarity = 0,
                       ItemGainHandler gainHandler = {},
                       std::optional<std::string> description = std::nullopt);

  static std::string GetName(int itemCode);
  static std::string GetDescription(int itemCode);
  // The icon from atlas 0, or the atlas registry's default sprite when the code has no icon name.
  static eng::SpritePtr GetIcon(int itemCode);
  static const Rarity& GetRarityColor(int itemCode);
  // Empty when none is registered.
  static ItemGainHandler GetGainHandler(int itemCode);

  static bool IsRegistered(int itemCode);

 private:
  struct Tables {
    std::map<int, std::string> names;
    std::map<int, std::string> iconNames;
    std::map<int, std::string> descriptions;
    std::map<int, int> rarities;
    std::map<int, ItemGainHandler> gainHandlers;
  };
  static Tables& State();
};

}  // namespace game
