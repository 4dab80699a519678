/*
 * Counts draws as experience, turns experience into a level and picks the row of grade weights by
 * that level. AddDrawExp moves the state forward through CheckLevelUp, while SaveData and LoadData
 * carry both numbers as one text. The level indexes the weight table directly, so it must stay
 * within 0..MaxLevel.
 */
#include "game/shop/BoxDrawProgress.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/managers/SaveManager.h"

namespace game {

// The thresholds are kept as a view and the weights as a reference, so both tables must outlive
// this object.
BoxDrawProgress::BoxDrawProgress(int32_t saveKey, std::span<const int32_t> expTable, const RateTable& rates)
    : saveKey(saveKey), exp_table_(expTable), rates_(rates) {
  SaveManager::Instance().registry.Register(this);
}

std::span<const float> BoxDrawProgress::GetGradeRates() const { return rates_[static_cast<size_t>(level_)]; }

int64_t BoxDrawProgress::TotalDraws() const {
  int64_t total = exp_;
  // A loaded level may lie beyond a short threshold table, so the sum stops at the table's end.
  const size_t passed = std::min(static_cast<size_t>(level_), exp_table_.size());
  for (size_t i = 0; i < passed; ++i) total += exp_table_[i];
  return total;
}

bool BoxDrawProgress::HasNextLevel() const {
  return level_ < MaxLevel && static_cast<size_t>(level_) < exp_table_.size();
}

int32_t BoxDrawProgress::NextLevelExp() const {
  return HasNextLevel() ? exp_table_[static_cast<size_t>(level_)] : 0;
}

void BoxDrawProgress::AddDrawExp() {
  if (exp_ < INT32_MAX) ++exp_;
  CheckLevelUp();
}

void BoxDrawProgress::CheckLevelUp() {
  if (!HasNextLevel()) return;
  const int32_t need = exp_table_[static_cast<size_t>(level_)];
  // With a threshold of 100, the draw that lifts experience from 99 to 100 leaves 0 and one level
  // more. At most one level is gained per draw; a larger loaded surplus is spent by later draws.
  if (exp_ < need) return;
  exp_ -= need;
  ++level_;
}

void BoxDrawProgress::SaveData() {
  SaveManager::Instance().registry.SetText(saveKey, eng::Format("{0}_{1}", exp_, level_));
}

void BoxDrawProgress::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(saveKey);
  // Cleared before parsing, so the early returns below leave level 0 with no experience.
  exp_ = 0;
  level_ = 0;
  if (text.empty()) return;
  const size_t split = text.find('_');
  std::optional<int32_t> exp;
  std::optional<int32_t> level;
  if (split != std::string::npos) {
    exp = eng::ParseInt32(std::string_view(text).substr(0, split));
    level = eng::ParseInt32(std::string_view(text).substr(split + 1));
  }
  if (!exp || !level) {
    eng::Log::Error(eng::Format("뽑기 레벨을 읽을 수 없습니다 (키 {0}) : {1}", saveKey, text));
    return;
  }
  exp_ = std::max(*exp, 0);
  level_ = std::clamp(*level, 0, MaxLevel);
}

}  // namespace game
