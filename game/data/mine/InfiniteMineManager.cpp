/*
 * Keeps the best score and pays only for what exceeds it. Ask GetReward before SetBestScore: once
 * the new best is stored, the same score earns 0.
 */
#include "game/data/mine/InfiniteMineManager.h"

#include <algorithm>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"

namespace game {

InfiniteMineManager::InfiniteMineManager() : EnergyData(ItemCodes::EnergyInfiniteMine) {}

void InfiniteMineManager::SetBestScore(int32_t score) {
  if (score > bestScore) bestScore = score;
}

int32_t InfiniteMineManager::GetReward(int32_t score) const {
  if (score <= bestScore) return 0;
  // With a best of 120, a score of 150 pays 30. The subtraction runs in 64 bits because a negative
  // best could push the difference past int32.
  const int64_t above = int64_t{score} - int64_t{bestScore};
  return static_cast<int32_t>(std::min<int64_t>(above, INT32_MAX));
}

void InfiniteMineManager::SaveData() {
  SaveFileRegistry::Of(SingletonWorld()).SetText(SaveKeys::InfiniteMine, EnergyData.EntryText(bestScore));
}

void InfiniteMineManager::LoadData() {
  bestScore = EnergyData.LoadEntry(SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::InfiniteMine))
                  .value_or(0);
}

}  // namespace game
