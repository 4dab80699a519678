/*
 * Banks experience and spends it on at most one level per call, so exp can stay above the next
 * requirement. The level indexes both tables, and both lookups guard that index. Saved text
 * replaces both fields or leaves them at 0.
 */
#include "game/data/units/CharacterOptionLevel.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/save/TextUtil.h"

namespace game {

void CharacterOptionLevel::AddExp(int32_t amount) {
  // Summed in 64 bits because two large int32 values would overflow before the clamp.
  const int64_t sum = static_cast<int64_t>(exp) + amount;
  exp = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  TryLevelUp();
}

void CharacterOptionLevel::TryLevelUp() {
  if (level >= MaxLevel() || level < 0) return;
  // The guard above keeps this index within 0..23. At level 0, 2500 exp becomes level 1 with 1500
  // left, although 1400 would already buy level 2.
  const int32_t required = RequiredExp[static_cast<size_t>(level)];
  if (exp < required) return;
  exp -= required;
  ++level;
}

const std::array<float, 5>& CharacterOptionLevel::GetGradeRates() const {
  const int32_t row = std::clamp<int32_t>(level, 0, static_cast<int32_t>(GradeRates.size()) - 1);
  return GradeRates[static_cast<size_t>(row)];
}

std::string CharacterOptionLevel::ToSaveText() const { return eng::ToText(exp) + "_" + eng::ToText(level); }

void CharacterOptionLevel::LoadSaveText(std::string_view text) {
  exp = 0;
  level = 0;
  if (text.empty()) return;
  const std::vector<std::string_view> pieces = TextUtil::Split(text, '_');
  const std::optional<int32_t> read_exp = pieces.size() >= 2 ? eng::ParseInt32(pieces[0]) : std::nullopt;
  const std::optional<int32_t> read_level = pieces.size() >= 2 ? eng::ParseInt32(pieces[1]) : std::nullopt;
  if (!read_exp || !read_level) {
    eng::Log::Error("어빌리티 레벨 데이터를 읽을 수 없습니다 : " + std::string(text));
    return;
  }
  exp = std::max<int32_t>(*read_exp, 0);
  level = std::clamp<int32_t>(*read_level, 0, MaxLevel());
}

}  // namespace game
