#pragma once
// The enhancement states of the four weapon kinds that can be enhanced (assault rifle, shotgun, sniper
// rifle, rocket launcher; the player's own Main has none), for the whole run.
//
// Saved under key 507 as a list text of (kind number, state text) pairs, in kind order:
// "{1,3_1200,2,0_0,3,0_0,4,0_0}". The text is outside input: a state text that does not read gives that
// kind 0_0 and a kind the list does not name keeps its state; no list, a kind number that is no number
// or names no state, and a kind without its text reset every kind to 0_0.
//
// The owner (the squad) registers the manager with the save-file registry.
#include <map>
#include <string>

#include "game/data/equipment/WeaponEnhance.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/units/WeaponType.h"

namespace game {

class WeaponEnhanceManager : public ISaveFile {
 public:
  WeaponEnhanceManager();

  // Null for a kind without a state (Main).
  WeaponEnhance* Get(WeaponType type);
  const std::map<WeaponType, WeaponEnhance>& enhances() const { return enhances_; }

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "WeaponEnhanceManager"; }

 private:
  void ResetAll();

  std::map<WeaponType, WeaponEnhance> enhances_;
};

}  // namespace game
