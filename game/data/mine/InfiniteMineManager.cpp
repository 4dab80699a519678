#include "game/data/mine/InfiniteMineManager.h"

#include <algorithm>

#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

namespace game {

InfiniteMineManager::InfiniteMineManager() : EnergyData(ItemCodes::EnergyInfiniteMine) {}

void InfiniteMineManager::SetBestScore(int32_t score) {
  if (score > bestScore) bestScore = score;
}

int32_t InfiniteMineManager::GetReward(int32_t score) const {
  if (score <= bestScore) return 0;
  const int64_t above = int64_t{score} - int64_t{bestScore};
  return static_cast<int32_t>(std::min<int64_t>(above, INT32_MAX));
}

void InfiniteMineManager::SaveData() {
  SaveManager::Instance().registry.SetText(SaveKeys::InfiniteMine, EnergyData.EntryText(bestScore));
}

void InfiniteMineManager::LoadData() {
  bestScore =
      EnergyData.LoadEntry(SaveManager::Instance().registry.GetText(SaveKeys::InfiniteMine)).value_or(0);
}

}  // namespace game
