#pragma once
// The boss stage's lasting state: the stage reached (from 1), the depth and health of its boss, its
// diamond reward, which the manager pays itself, and the mode's energy (item 54). Saved under key 34
// as "{stage}_{energy clock}".
#include <cstdint>
#include <string>

#include "game/data/items/ModeEnergy.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class BossManager : public ISaveFile {
 public:
  static constexpr const char* kTripledReport = "광고_보스3배";

  BossManager();

  int32_t GetLevel() const { return level; }
  // The depth in metres the stage stands for: 300 x stage + 2000 up to stage 5, 500 x stage + 1000 up
  // to 10, 1000 x stage - 4000 from 11.
  int32_t GetDepth() const;
  // The health of an ore at that depth of the normal mine.
  double GetHp() const;
  // What the boss screen shows: 2 x GetHp.
  double GetShownHp() const { return 2 * GetHp(); }
  int32_t GetDefence() const { return 0; }
  // min(50 x stage + 950, 5000) diamonds.
  int32_t GetReward() const;
  // Pays the reward (three times when tripled; a tripled reward without ad removal is reported to the
  // server as "600" "광고_보스3배"), shows the notice, moves to the next stage, raises
  // BossEvents::onBossCleared and saves the game.
  void Clear(bool tripled);

  void SaveData() override;
  // A damaged text gives stage 1 and a new player's energy; a stage below 1 reads as 1.
  void LoadData() override;
  std::string ToString() const override { return "BossManager"; }

  ModeEnergy EnergyData;
  int32_t level = 1;
};

}  // namespace game
