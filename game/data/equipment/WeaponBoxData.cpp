/*
 * Keeps the box level, its option flags and the wait time, and derives the player's bonuses from
 * them. Changes to the level or the flags end by raising onChanged, which first rewrites the
 * bonuses and then starts the wait if it is due. State must therefore be complete before onChanged
 * is raised. Loading follows the same path as play, so a loaded box gets its bonuses without a
 * further call.
 */
#include "game/data/equipment/WeaponBoxData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/TextUtil.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

eng::DateTime WeaponBoxData::NoWaitMark() { return TimeUtil::UnreadableSaveTime(); }

WeaponBoxData::WeaponBoxData() {
  onChanged.Add(eng::Bind<&WeaponBoxData::ApplyAbilities>(this));
  // Sets levelUpTime without raising onChanged, so the subscriber does not call itself again.
  onChanged.Add(eng::Bind<&WeaponBoxData::StartLevelUpWait>(this));
}

std::span<const float> WeaponBoxData::GetGradeRates() const {
  // Used as an index without a check: LevelUp, ResetBox and FromSaveText keep the level within the
  // 30 rows.
  const auto row = static_cast<size_t>(level_);
  return std::span<const float>(gradeRates[row].data(), static_cast<size_t>(gradeRateCounts[row]));
}

bool WeaponBoxData::IsOptionUnlocked(int32_t kind) const {
  return kind >= 0 && kind < kOptionCount && option_unlocked_[static_cast<size_t>(kind)];
}

int32_t WeaponBoxData::GetOptionStep(int32_t kind, int32_t levelIndex) {
  switch (kind) {
    case 1:
    case 3:
      if (levelIndex < 0 || levelIndex >= static_cast<int32_t>(optionSteps.size())) return 0;
      return optionSteps[static_cast<size_t>(levelIndex)];
    case 2:
      return 2;
    default:
      return 1;
  }
}

StatValue WeaponBoxData::GetOptionValue(int32_t kind) const {
  if (kind < 0 || kind >= kOptionCount) return StatValue::None();
  // Levels passed count in full, unlocked or not. At level 2 option 1 gives 50 + 100 = 150 while
  // locked and 50 + 100 + 150 = 300 once unlocked. Going up to level 3 keeps an unlocked option at
  // 300 and lifts a locked one to it.
  const int32_t steps = level_ + (IsOptionUnlocked(kind) ? 1 : 0);
  int64_t value = 0;
  for (int32_t i = 0; i < steps; ++i) value += GetOptionStep(kind, i);
  return StatValue(optionStatCodes[static_cast<size_t>(kind)], static_cast<double>(value));
}

void WeaponBoxData::UnlockOption(int32_t kind) {
  if (kind < 0 || kind >= kOptionCount) return;
  option_unlocked_[static_cast<size_t>(kind)] = true;
  onChanged.Invoke();
}

void WeaponBoxData::LevelUp() {
  if (level_ >= GetMaxLevel()) return;
  ++level_;
  option_unlocked_.fill(false);
  // Needed for the next wait: StartLevelUpWait takes any other time as a wait already started and
  // would never set a new one.
  levelUpTime = NoWaitMark();
  onChanged.Invoke();
}

void WeaponBoxData::ApplyAbilities() {
  AbilitySet* abilities = PlayerLinks::Abilities();
  if (!abilities) return;
  // Each value is the whole sum and not the gain since the last call, so it replaces the earlier
  // one and repeated calls do not pile up.
  for (int32_t kind = 0; kind < kOptionCount; ++kind)
    abilities->SetStat(GetOptionValue(kind), WeaponBoxSource);
}

void WeaponBoxData::StartLevelUpWait() {
  if (!std::all_of(option_unlocked_.begin(), option_unlocked_.end(), [](bool unlocked) { return unlocked; }))
    return;
  // Without this check, unlocking an option again or loading a save would restart the wait from
  // now.
  if (levelUpTime != NoWaitMark()) return;  // a wait is running or has run out
  // The last level has no entry in levelUpMinutes, so this check also keeps the index below in
  // range.
  if (level_ >= GetMaxLevel()) return;
  levelUpTime = TimeUtil::Now().AddMinutes(levelUpMinutes[static_cast<size_t>(level_)]);
}

std::string WeaponBoxData::ToSaveText() const {
  std::string flags;
  for (bool unlocked : option_unlocked_) flags += TextUtil::FlagToText(unlocked);
  return eng::ToText(level_) + "_" + flags + "_" + TimeUtil::ToSaveText(levelUpTime);
}

void WeaponBoxData::FromSaveText(std::string_view text) {
  if (text.empty()) {
    ResetBox();
    detail::QueueAfterFrame(eng::Bind<&WeaponBoxData::GiveStarterBoxes>(this));
    return;
  }
  // The saved time separates its parts with "-", so splitting at "_" leaves it in one piece.
  const std::vector<std::string_view> pieces = TextUtil::Split(text, '_');
  if (pieces.size() < 3) {
    eng::Log::Error("장비상자 데이터를 읽을 수 없습니다 : " + std::string(text));
    ResetBox();
    return;
  }
  const std::optional<int32_t> level = eng::ParseInt32(pieces[0]);
  if (!level) eng::Log::Error("장비상자 레벨을 읽을 수 없습니다 : " + std::string(text));
  level_ = level.value_or(0);
  if (level_ < 0 || level_ > GetMaxLevel()) {
    eng::Log::Error("장비상자 레벨이 범위를 벗어났습니다 : " + std::string(text));
    // Must come before onChanged, whose subscribers use the level for the bonuses and as an index.
    level_ = std::clamp(level_, 0, GetMaxLevel());
  }
  const std::string_view flags = pieces[1];
  // Characters beyond the fifth are ignored.
  for (size_t p = 0; p < flags.size() && p < option_unlocked_.size(); ++p)
    option_unlocked_[p] = TextUtil::CharToFlag(flags[p]);
  // Read before onChanged, so that a running wait is kept. If the time does not read and all five
  // options are unlocked, onChanged starts a full wait from now.
  levelUpTime = TimeUtil::ParseSaveText(pieces[2]);
  onChanged.Invoke();
}

void WeaponBoxData::ResetBox() {
  level_ = 0;
  option_unlocked_.fill(false);
  levelUpTime = NoWaitMark();
  onChanged.Invoke();
}

void WeaponBoxData::GiveStarterBoxes() {
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, kStarterBoxes, false));
}

}  // namespace game
