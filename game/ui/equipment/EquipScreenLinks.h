#pragma once
// What the equipment screens reach of the running game, through the game manager's player: the worn
// equipment, the weapon enhancement states and the squad's combat power. Each reads null or its
// neutral answer while the player is missing.
#include <memory>

namespace game {

class AbilitySet;
class EquipItem;
class EquipItemManager;
class WeaponEnhanceManager;

class EquipScreenLinks {
 public:
  static EquipItemManager* Equipment();
  static WeaponEnhanceManager* Enhances();

  // A copy of the player's abilities in which the equipment bonuses are those of the worn items with
  // the candidate in place of the item of its own kind. Null without a player.
  static std::unique_ptr<AbilitySet> BuildAbilitiesWithCandidate(const EquipItem& candidate);
  // The squad's combat power as it is; 0 without a player.
  static double GetPower();
  // The squad's combat power with the candidate worn (and used as the weapon); 0 without a player.
  static double GetPowerWith(const EquipItem& candidate);
};

}  // namespace game
