/*
 * Holds item facts in parallel tables by code. The names table decides whether a code is
 * registered; the others have a row only where a value was given, and each getter turns a missing
 * row into its default. ItemRef stores just the code and forwards here on every call, so a
 * reference made before registration answers correctly afterwards. Items with gain handlers must
 * be registered before anything grants them, because the inventory asks for the handler at each
 * Insert and otherwise stores the item as an ordinary one.
 */
#include "game/data/items/ItemRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/Rarity.h"
#include "game/data/items/ItemRef.h"

namespace game {

ItemRegistry::Tables& ItemRegistry::State() { return Singleton<Tables>::Instance(); }

void ItemRegistry::Register(int itemCode, const std::string& name, std::optional<std::string> iconName,
                            int rarity, ItemGainHandler gainHandler, std::optional<std::string> description) {
  Tables& t = State();
  // Tested before any table is touched, so a refused call cannot mix its icon or handler into the
  // first registration.
  if (t.names.count(itemCode)) {
    eng::Log::Error("이미 등록된 아이템 정보 입니다");
    return;
  }
  t.names.emplace(itemCode, name);
  if (iconName) t.iconNames.emplace(itemCode, std::move(*iconName));
  if (description) t.descriptions.emplace(itemCode, std::move(*description));
  // A rarity of 0 or less leaves no row and later reads as 0, so -2 and 0 give the same colour.
  if (rarity > 0) t.rarities.emplace(itemCode, rarity);
  if (gainHandler) t.gainHandlers.emplace(itemCode, std::move(gainHandler));
}

std::string ItemRegistry::GetName(int itemCode) {
  const Tables& t = State();
  auto it = t.names.find(itemCode);
  return it == t.names.end() ? "Unknown" : it->second;
}

std::string ItemRegistry::GetDescription(int itemCode) {
  const Tables& t = State();
  auto it = t.descriptions.find(itemCode);
  return it == t.descriptions.end() ? std::string() : it->second;
}

eng::SpritePtr ItemRegistry::GetIcon(int itemCode) {
  const Tables& t = State();
  AtlasRegistry& atlases = AtlasRegistry::Instance();
  auto it = t.iconNames.find(itemCode);
  if (it == t.iconNames.end()) return atlases.DefaultSprite();
  return atlases.GetSprite(AtlasRegistry::AtlasCode_UI_Controller, it->second);
}

const Rarity& ItemRegistry::GetRarityColor(int itemCode) {
  const Tables& t = State();
  auto it = t.rarities.find(itemCode);
  // A registered 3 asks for rarity 3; a code without a row asks for 0.
  return Rarity::FromNumber(it == t.rarities.end() ? 0 : it->second);
}

// Returned by value, so the caller's handler does not depend on the table; an empty one tests
// false, which Insert relies on.
ItemGainHandler ItemRegistry::GetGainHandler(int itemCode) {
  const Tables& t = State();
  auto it = t.gainHandlers.find(itemCode);
  return it == t.gainHandlers.end() ? ItemGainHandler() : it->second;
}

bool ItemRegistry::IsRegistered(int itemCode) { return State().names.count(itemCode) != 0; }

std::string ItemRef::GetName() const { return ItemRegistry::GetName(itemCode); }
std::string ItemRef::GetDescription() const { return ItemRegistry::GetDescription(itemCode); }
eng::SpritePtr ItemRef::GetIcon() const { return ItemRegistry::GetIcon(itemCode); }
const Rarity& ItemRef::GetRarityColor() const { return ItemRegistry::GetRarityColor(itemCode); }

}  // namespace game
