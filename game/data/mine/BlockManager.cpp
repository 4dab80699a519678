/*
 * Derives block health and reward from the stage number alone, so the stage and the energy clock
 * are all that has to be saved.
 */
#include "game/data/mine/BlockManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"

namespace game {

BlockManager::BlockManager() : EnergyData(ItemCodes::EnergyBlock) {}

double BlockManager::GetHp() const {
  const int32_t n = std::max(level, 1) - 1;
  // Four base values repeat, ten times larger each round: stage 6 gives n = 5, so 180 x 10 = 1800.
  return baseHp[static_cast<size_t>(n % 4)] * std::pow(10.0, n / 4);
}

int32_t BlockManager::GetReward() const { return level + 5; }

void BlockManager::Clear() { ++level; }

int32_t BlockManager::GetDefence() const {
  eng::Log::Error("BM 방어력 필요");
  return 0;
}

void BlockManager::SaveData() {
  SaveFileRegistry::Of(SingletonWorld()).SetText(SaveKeys::BlockMode, EnergyData.EntryText(level));
}

void BlockManager::LoadData() {
  // LoadEntry also restores the energy clock and starts its check, even when no stage can be read.
  level = std::max(
      EnergyData.LoadEntry(SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::BlockMode)).value_or(1),
      1);
}

}  // namespace game
