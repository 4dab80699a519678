/*
 * Keeps the best score and the mode's energy clock in one saved entry, score first, and restores
 * both together or starts both afresh.
 */
#include "game/data/mine/GoldenTempleManager.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"

namespace game {

GoldenTempleManager::GoldenTempleManager() : EnergyData(ItemCodes::EnergyGoldenTemple) {}

void GoldenTempleManager::SetBestScore(double score) {
  if (score > bestScore) bestScore = score;
}

void GoldenTempleManager::SaveData() {
  // Joined by hand because EntryText takes a whole number and the score is a double.
  SaveFileRegistry::Of(SingletonWorld())
      .SetText(SaveKeys::GoldenTemple, eng::ToText(bestScore) + "_" + EnergyData.SaveEnergy());
}

void GoldenTempleManager::LoadData() {
  const std::string text = SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::GoldenTemple);
  const auto parts = TextUtil::Split(text, '_');
  const auto best = parts.size() >= 2 ? eng::ParseDouble(parts[0]) : std::nullopt;
  // A NaN or positive infinity must not be loaded: no later score compares greater, so the record
  // could never be beaten.
  if (!best || !std::isfinite(*best)) {
    bestScore = 0;
    // Without a valid score the clock part is ignored too, and the energy fills up as for a new
    // player.
    EnergyData.LoadEnergy("");
    return;
  }
  bestScore = *best;
  EnergyData.LoadEnergy(std::string(parts[1]));
}

}  // namespace game
