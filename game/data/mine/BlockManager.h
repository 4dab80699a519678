#pragma once
// The block mine's lasting state: the stage reached (from 1), its blocks' health and reward, and the
// mode's energy (item 53). Saved under key 33 as "{stage}_{energy clock}".
#include <array>
#include <cstdint>
#include <string>

#include "game/data/items/ModeEnergy.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class BlockManager : public ISaveFile {
 public:
  BlockManager();

  int32_t GetLevel() const { return level; }
  // baseHp[(level - 1) mod 4] x 10^((level - 1) div 4).
  double GetHp() const;
  // level + 5 timers.
  int32_t GetReward() const;
  // The stage is won: the next one.
  void Clear();
  // The blocks have no armour: logs "BM 방어력 필요" and gives 0.
  int32_t GetDefence() const;

  void SaveData() override;
  // A damaged text gives stage 1 and a new player's energy; a stage below 1 reads as 1.
  void LoadData() override;
  std::string ToString() const override { return "BlockManager"; }

  ModeEnergy EnergyData;
  int32_t level = 1;
  static constexpr std::array<double, 4> baseHp = {100, 180, 320, 570};
};

}  // namespace game
