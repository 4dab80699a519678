#pragma once
// The infinite mine's lasting state: the best score, and the mode's energy (item 51). A new best pays
// diamonds for the part of the score above the old best. Saved under key 31 as "{best}_{energy clock}".
#include <cstdint>

#include "game/data/items/ModeEnergy.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class InfiniteMineManager : public ISaveFile {
 public:
  InfiniteMineManager();

  int32_t GetBestScore() const { return bestScore; }
  // Kept only when higher.
  void SetBestScore(int32_t score);
  // The part of the score above the best; 0 when it is not above.
  int32_t GetReward(int32_t score) const;

  void SaveData() override;
  // A damaged text gives best 0 and a new player's energy.
  void LoadData() override;
  std::string ToString() const override { return "InfiniteMineManager"; }

  ModeEnergy EnergyData;
  int32_t bestScore = 0;
};

}  // namespace game
