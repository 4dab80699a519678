#pragma once
// The player unit: the one unit that stands for the whole squad walking down the mine. It owns the
// player's long-lived parts (stats, records, damage rolls, squad slots, units, equipment, weapon
// enhancements), registers the saved ones in Init, drives the squad each physics step and walks on
// with its moving controller until the front tile is 15 or less ahead, then stops until a new front
// tile lies further.
//
// At creation it hands its depth counter, ability set and equipment to the player links, so that the
// data model reads them before Init, and plugs itself in as the weapons' player unit. The moving controller and the squad members come from the scene:
// set them on an inactive object before it is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/JUnit.h"
#include "game/core/ActionList.h"

namespace game {

class CharacterController;
class CharacterManager;
class DamageManager;
class EquipItemManager;
class IMineController;
class MovingController;
class RecordManager;
class StatManager;
class UnitManager;
class WeaponEnhanceManager;

class PlayerController : public JUnit {
  ENG_COMPONENT(PlayerController)

 public:
  // The walk stops at a front tile this close or closer.
  static constexpr float kStopDistance = 15;
  // "이동속도 증가"
  static constexpr int32_t kMoveSpeedCode = 13;

  PlayerController();
  ~PlayerController() override;
  // The squad's managers are the game's own: a copy of the player's object goes without it.
  static constexpr bool kRefusesCopy = true;
  static void Fields(eng::FieldList<Self> f) {
    JUnit::Fields(f);
    f(&Self::MovingController, &Self::trCharacters);
  }

  // Once, at the game's start: the saved parts in their save order, then the equipment box set-up.
  void Init();
  // The damage manager's roll; a negative kind rolls the critical tier.
  DamageData GetDamage(const std::string& text, double rate, int32_t kind) override;
  // The record closes the run, the depth's metres reset, then onReborn.
  void Reborn();
  // Back to the origin, every member reset in slot order, one move announcement, the depth re-announced.
  void ResetPlayer();

  void Awake() override;
  void FixedUpdate() override;

  eng::Ref<game::MovingController> MovingController;
  std::unique_ptr<StatManager> Stat;
  std::unique_ptr<RecordManager> Record;
  std::unique_ptr<DamageManager> damageManager;
  std::vector<eng::Ref<CharacterController>> trCharacters;
  std::unique_ptr<game::CharacterManager> CharacterManager;
  std::unique_ptr<game::UnitManager> UnitManager;
  std::unique_ptr<game::EquipItemManager> EquipItemManager;
  std::unique_ptr<game::WeaponEnhanceManager> WeaponEnhanceManager;
  ActionList onReborn;
  bool IsStop = false;

 protected:
  std::unique_ptr<AbilitySet> CreateAbility() override;

 private:
  IMineController* Mine() const;
  // The walk's distance to the front tile; none without a mine.
  bool DistanceAhead(float& distance) const;
  void OnMineAdvanced();
  void OnMoveStep();
  void OnMoveSpeedChanged();
  void OnEquipChanged();
  void SetRun(bool run);

  bool initialised_ = false;
};

}  // namespace game
