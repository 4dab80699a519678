/*
 * Builds the two stat lists from fixed tables and passes every level change on to the ability set.
 * A load sets levels on the entries, each entry fires onChanged, and the hooked action writes its
 * value under the list's source number. Saving goes the other way, joining the stored levels of
 * each list into one text.
 */
#include "game/data/play/StatManager.h"

#include <optional>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

namespace {

struct StatRow {
  int32_t maxLevel;
  int32_t abilityCode;
  double valuePerLevel;
};

// Saved levels are matched to these rows by position alone, so reordering rows or inserting one
// before the end would hand old saves' levels to the wrong stats.
constexpr StatRow kSoulRows[] = {
    {10000, 30, 10}, {10000, 31, 5}, {10000, 32, 1}, {1000, 50, 0.15}, {3000, 33, 1}};
constexpr StatRow kGemRows[] = {
    {10000, 40, 10}, {10000, 41, 5}, {10000, 42, 1}, {1000, 50, 0.15}, {3000, 43, 1}};

// Only its address matters: it is part of the callback key built in Hook.
const char kApplyTag = 0;

// The i-th piece to the i-th entry; no list resets them all.
template <class Entries>
void LoadLevels(const std::string& text, Entries& entries) {
  const std::optional<std::vector<std::string>> pieces = TextUtil::ParseList(text);
  if (!pieces) {
    // A reset fires onChanged too, so the abilities receive the zero values instead of keeping
    // earlier ones.
    for (auto& entry : entries) entry->ResetLevel();
    return;
  }
  for (size_t i = 0; i < pieces->size() && i < entries.size(); ++i) entries[i]->LoadLevel((*pieces)[i]);
}

template <class Entries>
std::string LevelsText(const Entries& entries) {
  std::vector<std::string> levels;
  for (const auto& entry : entries) levels.push_back(entry->LevelText());
  return TextUtil::JoinList(levels);
}

}  // namespace

StatManager::StatManager(AbilitySet& abilities_) : abilities(abilities_) {
  for (const StatRow& row : kSoulRows) {
    soulStats.push_back(
        std::make_unique<StatEntry>(kUnlockDistance, row.maxLevel, row.abilityCode, row.valuePerLevel));
    Hook(*soulStats.back(), kSoulSource);
  }
  for (const StatRow& row : kGemRows) {
    gemStats.push_back(
        std::make_unique<GemStatEntry>(kUnlockDistance, row.maxLevel, row.abilityCode, row.valuePerLevel));
    Hook(*gemStats.back(), kGemSource);
  }
}

void StatManager::Hook(StatEntry& entry, int32_t source) {
  // The action keeps this pointer; the entries are held by unique_ptr, so it stays valid when the
  // list's vector grows and moves its elements.
  StatEntry* target = &entry;
  entry.onChanged.Add(eng::Action(
      eng::CallbackKey{target, &kApplyTag, static_cast<uintptr_t>(source)},
      [this, target, source] { ApplyStat(*target, source); },
      eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this))));
}

void StatManager::ApplyStat(const StatEntry& entry, int32_t source) {
  // Sends the stat's whole value, not the difference: the soul stat for ability 31 (5 per level)
  // sends 15 at level 2, then 30 at level 3.
  abilities.SetStat(entry.ToStatValue(), source);
}

void StatManager::SaveData() {
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  registry.SetText(SaveKeys::SoulStats, LevelsText(soulStats));
  registry.SetText(SaveKeys::GemStats, LevelsText(gemStats));
}

void StatManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  LoadLevels(registry.GetText(SaveKeys::SoulStats), soulStats);
  LoadLevels(registry.GetText(SaveKeys::GemStats), gemStats);
}

}  // namespace game
