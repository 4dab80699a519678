/*
 * Turns collected experience into levels and keeps both as text. SetExp only stores and announces;
 * levels rise when TryLevelUp is called afterwards. Climbing, resetting and loading all write
 * through SetLevel and SetExp, so listeners hear each of them.
 */
#include "game/data/items/LevelCounter.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/TextUtil.h"

namespace game {

bool LevelCounter::TryLevelUp() {
  if (!CanLevelUp()) return false;
  // A loop, not a climb by calls: a huge experience gains thousands of levels in one call.
  do {
    // Paid before the level rises, because the price is that of the level being left. With needs
    // of 100 and 200, level 1 with 250 experience pays 100, reaches level 2 with 150 and stops.
    SetExp(exp_ - RequiredExp(level_));
    LevelUp();
  } while (CanLevelUp());
  return true;
}

void LevelCounter::SetLevel(uint64_t value) {
  const uint64_t cap = MaxLevel();
  level_ = value >= cap ? cap : value;
  OnLevelChanged.Invoke();
}

void LevelCounter::SetExp(double value) {
  exp_ = value;
  OnExpChanged.Invoke();
}

// The cap is tested first, so at the top level experience piles up unspent.
bool LevelCounter::CanLevelUp() const { return !IsMaxLevel() && exp_ >= RequiredExp(level_); }

void LevelCounter::LevelUp() {
  SetLevel(level_ + 1);
  OnLevelUp.Invoke();
}

void LevelCounter::ResetCounter() {
  SetExp(0);
  SetLevel(1);
}

std::string LevelCounter::ProgressText() const {
  return NumberFormat::FormatComma(exp_) + " / " + NumberFormat::FormatComma(RequiredExp());
}

std::string LevelCounter::ToText() const { return eng::ToText(level_) + "_" + eng::ToText(exp_); }

void LevelCounter::FromText(std::string_view text) {
  if (!text.empty()) {
    const std::vector<std::string_view> pieces = TextUtil::Split(text, '_');
    if (const std::optional<uint64_t> level = eng::ParseUInt64(pieces[0])) {
      // Already announced when the experience turns out unreadable: "3_x" raises level 3, then the
      // reset raises 1.
      SetLevel(*level);
      const std::optional<double> exp = pieces.size() >= 2 ? eng::ParseDouble(pieces[1]) : std::nullopt;
      if (exp && std::isfinite(*exp)) {
        SetExp(*exp);
        return;
      }
    }
    eng::Log::Error("레벨 데이터를 읽을 수 없습니다 : " + std::string(text));
  }
  ResetCounter();
}

}  // namespace game
