#pragma once
// The golden temple's lasting state: the best score (a double), and the mode's energy (item 52). Saved
// under key 32 as "{best}_{energy clock}", the best in the default text of a double ("1.5E+15").
#include <string>

#include "game/data/items/ModeEnergy.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class GoldenTempleManager : public ISaveFile {
 public:
  GoldenTempleManager();

  double GetBestScore() const { return bestScore; }
  // Kept only when higher.
  void SetBestScore(double score);

  void SaveData() override;
  // A damaged text (also a best that reads as NaN or an infinity) gives best 0 and a new player's
  // energy, so the best can still rise.
  void LoadData() override;
  std::string ToString() const override { return "GoldenTempleManager"; }

  ModeEnergy EnergyData;
  double bestScore = 0;
};

}  // namespace game
