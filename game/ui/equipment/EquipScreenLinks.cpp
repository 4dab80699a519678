/*
 * Answers what the squad's combat power would be with another item worn, without touching the worn
 * equipment. GetPowerWith has BuildAbilitiesWithCandidate make a changed copy of the abilities and
 * passes it to the same GetTotalDps that GetPower calls with nulls. The player is looked up anew
 * on each call.
 */
#include "game/ui/equipment/EquipScreenLinks.h"

#include <map>

#include "game/combat/PlayerController.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"

namespace game {

EquipItemManager* EquipScreenLinks::Equipment() {
  PlayerController* player = GameManager::FindPlayer();
  return player ? player->EquipItemManager.get() : nullptr;
}

WeaponEnhanceManager* EquipScreenLinks::Enhances() {
  PlayerController* player = GameManager::FindPlayer();
  return player ? player->WeaponEnhanceManager.get() : nullptr;
}

std::unique_ptr<AbilitySet> EquipScreenLinks::BuildAbilitiesWithCandidate(const EquipItem& candidate) {
  AbilitySet* own = PlayerLinks::Abilities();
  if (!own) return nullptr;
  // A set of the player's kind, so a stat the player has not met yet is made on first use.
  auto copy = std::make_unique<UnitAbilitySet>();
  // Each ability is cloned, so the removal and additions below change the copy and not the
  // player's own set.
  for (const auto& [code, ability] : own->abilities()) copy->AddAbility(code, ability->Clone());
  PlayerAbilitySet::LinkMultipliers(*copy);
  // The cloned abilities still carry the bonuses of the worn items; without this removal they
  // would be counted twice once the new total is added.
  copy->RemoveSource(EquipItemManager::EquipmentSource);
  std::map<int32_t, const EquipItem*> items;
  if (EquipItemManager* equipment = Equipment()) items = equipment->GetItems();
  // The map is local and holds one item per kind. With kinds 0 and 1 worn and a candidate of kind
  // 1, it keeps the worn item 0 and replaces item 1; a kind not yet worn is simply added.
  items[candidate.kind] = &candidate;
  copy->AddStats(EquipItemManager::CollectOptions(items), EquipItemManager::EquipmentSource);
  return copy;
}

double EquipScreenLinks::GetPower() {
  PlayerController* player = GameManager::FindPlayer();
  return player && player->CharacterManager ? player->CharacterManager->GetTotalDps(nullptr, nullptr) : 0;
}

double EquipScreenLinks::GetPowerWith(const EquipItem& candidate) {
  PlayerController* player = GameManager::FindPlayer();
  if (!player || !player->CharacterManager) return 0;
  std::unique_ptr<AbilitySet> abilities = BuildAbilitiesWithCandidate(candidate);
  if (!abilities) return 0;
  // The candidate goes along separately because the ability set carries only its bonuses, not the
  // item itself.
  return player->CharacterManager->GetTotalDps(abilities.get(), &candidate);
}

}  // namespace game
