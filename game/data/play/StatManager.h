#pragma once
// The player's ten permanent upgrade stats: five bought with soul stones, five with gem stones. Every
// level set writes the stat's value into the player's ability set, the soul-stone stats under source 1
// and the gem-stone stats under source 13 (so the two critical-chance stats add up, neither replaces
// the other). Nothing is applied at construction: the abilities learn the values when the levels load.
//
// Saved as list texts of the levels: key 16 the soul-stone stats ("{12,3,0,40,7}"), key 19 the
// gem-stone stats. A missing or empty list resets that list's levels; a shorter list leaves the stats
// past it as they are, a longer one is read as far as there are stats.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/play/StatEntry.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class AbilitySet;

class StatManager : public ISaveFile {
 public:
  static constexpr int32_t kSoulSource = 1;
  static constexpr int32_t kGemSource = 13;
  // Every stat can be bought from this mining distance in metres.
  static constexpr int32_t kUnlockDistance = 300;

  // Builds both lists and hooks every stat to the abilities, which must outlive the manager. The owner
  // registers the manager with the save-file registry.
  explicit StatManager(AbilitySet& abilities);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "StatManager"; }

  AbilitySet& abilities;
  // 30 "데미지 증가", 31 "코인획득 증가", 32 "소울스톤 획득 증가", 50 "치명타 확률", 33 "치명타 피해 증가".
  std::vector<std::unique_ptr<StatEntry>> soulStats;
  // 40, 41, 42, 50, 43: the same stats in gem stones.
  std::vector<std::unique_ptr<GemStatEntry>> gemStats;

 private:
  void Hook(StatEntry& entry, int32_t source);
  void ApplyStat(const StatEntry& entry, int32_t source);
};

}  // namespace game
