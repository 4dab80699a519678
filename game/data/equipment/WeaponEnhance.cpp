/*
 * Turns fed-in points into levels and the level into an attack bonus. AddPoints fills the pool and
 * a paid TryLevelUp drains it. GetBonusPercent goes through GetLevel, so testMaxValues raises the
 * bonus but leaves the level that is paid for and saved alone.
 */
#include "game/data/equipment/WeaponEnhance.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameConfig.h"
#include "game/data/save/TextUtil.h"

namespace game {

int32_t WeaponEnhance::GetMaxLevel() { return static_cast<int32_t>(Balance::enhanceExpTable.size()); }

int32_t WeaponEnhance::GetLevel() const { return GameConfig::Get().testMaxValues ? GetMaxLevel() : level_; }

void WeaponEnhance::AddPoints(uint64_t amount) {
  const uint64_t room = std::numeric_limits<uint64_t>::max() - points_;
  // Compared with the room left, so the sum cannot wrap: 5 below the limit, adding 9 adds only 5.
  points_ += amount > room ? room : amount;
}

bool WeaponEnhance::TryLevelUp(bool pay) {
  if (level_ >= GetMaxLevel()) return false;
  if (pay) {
    // The entry at level_ is the price of the next level; the check above keeps the index inside
    // the table.
    const uint64_t cost = Balance::enhanceExpTable[static_cast<size_t>(level_)];
    if (points_ < cost) return false;
    points_ -= cost;
  }
  ++level_;
  return true;
}

double WeaponEnhance::GetBonusPercent() const {
  // Level 0 has an entry too, so this table needs one more than enhanceExpTable.
  return Balance::GetEnhanceBonusTable()[static_cast<size_t>(GetLevel())];
}

std::string WeaponEnhance::ToSaveText() const { return eng::ToText(level_) + "_" + eng::ToText(points_); }

void WeaponEnhance::FromSaveText(std::string_view text) {
  const std::vector<std::string_view> pieces = TextUtil::Split(text, '_');
  const std::optional<int32_t> level = eng::ParseInt32(pieces[0]);
  const std::optional<uint64_t> points = pieces.size() >= 2 ? eng::ParseUInt64(pieces[1]) : std::nullopt;
  if (!level || !points) {
    if (!text.empty()) eng::Log::Error("무기 강화 데이터를 읽을 수 없습니다 : " + std::string(text));
    level_ = 0;
    points_ = 0;
    return;
  }
  if (*level < 0 || *level > GetMaxLevel())
    eng::Log::Error("무기 강화 레벨이 범위를 벗어났습니다 : " + std::string(text));
  // "60_5" ends as level 50 with its 5 points kept.
  level_ = std::clamp(*level, 0, GetMaxLevel());
  points_ = *points;
}

}  // namespace game
