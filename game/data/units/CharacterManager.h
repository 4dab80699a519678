#pragma once
// The squad: nine character slots (0 to 8), each locked or open, with at most one unit and its own
// option lines, and the account's ability level that trains the options. The manager opens further
// slots as the record depth grows, writes the squad's bonuses into the player's ability set under
// source 9, sums the squad's damage per second for the weapon screens and saves the squad.
//
// It reaches the player's ability set, depth counter and worn weapon through the player links, and
// looks unit codes up in the unit manager given to Setup.
//
// Saved under key 14 as a list text of (slot, character text) pairs "{0,0#0#0#-1#,1,...}" and under
// key 15 as the ability level's text. Key 14 is outside input: a slot that is no 32-bit number skips
// its pair, a dangling slot is skipped, a slot outside 0 to 8 or read before is skipped with its text,
// each character text is read on its own (one that cannot be read resets that character only), and the
// slots the text did not set are reset. Slot 0 always ends up with a character: when its entry is
// missing or cannot be read it starts as a new player's slot 0 (logged).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterOptionLevel.h"

namespace game {

class AbilitySet;
class EquipItem;
class UnitManager;

class CharacterManager : public ISaveFile {
 public:
  static constexpr int32_t kSlotCount = 9;
  // The record depth in metres at which the next slot opens when n slots are open is entry n.
  static constexpr std::array<int32_t, 9> UnlockDepths{0, 5, 100, 300, 600, 1000, 3000, 5000, 7000};
  // The slot that opens second: the one the mercenary-equipping guide step points at.
  static constexpr int32_t EquipUnitTargetSlot = 4;
  // One entry per slot; slot 0 is the player's own character, 1 and up the mercenaries.
  static constexpr std::array<int32_t, 9> CharacterCodes{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // The source under which the squad's bonuses sit in the player's abilities.
  static constexpr int32_t CharacterSource = 9;
  // "이동속도 증가": every open slot with a unit adds that unit's share to it.
  static constexpr int32_t kMoveSpeedCode = 13;

  // Nine new characters; every change of their options rewrites the squad's bonuses.
  CharacterManager();

  // Keeps the unit manager (which must outlive this manager), listens to the record depth of the
  // depth counter the player links hold now, and registers with the save-file registry.
  void Setup(UnitManager& units);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "CharacterManager"; }

  // Null outside 0 to 8.
  Character* GetCharacter(int32_t slot);
  // All nine in slot order; the list is the caller's.
  std::vector<Character*> GetCharacters();
  // The sum over the nine; null abilities stand for the player's own, and without a player it is 0.
  double GetTotalDps(AbilitySet* abilities, const EquipItem* previewWeapon);
  // Rewrites source 9 of the player's abilities: the option values of every open character, then the
  // move speed share of the units in open slots (when above 0). Nothing without a player.
  void ApplyAbilities();
  // Runs every character's weapon timers forward by the seconds.
  void AdvanceAll(float seconds);
  // Opens one slot when the depth reaches the threshold of the number already open: the second is
  // EquipUnitTargetSlot, later ones the lowest locked slot. Raises its unitChanged.
  void OnRecordDepth(int32_t depth);

  CharacterOptionLevel abilityLevel;
  std::vector<std::unique_ptr<Character>> characters;
  // Raised by others when the squad's stats change; the manager itself never raises it.
  ActionList onChanged;

 private:
  // Slot 0 open with the player's own unit.
  void StartNewGame();
  void ResetCharacter(int32_t slot);

  UnitManager* units_ = nullptr;
  bool loaded_ = false;
};

}  // namespace game
