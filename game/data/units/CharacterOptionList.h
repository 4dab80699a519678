#pragma once
// The option lines of one squad character, owned by it. Lines appear as the owner's soul level passes
// the thresholds (one line at 20, up to five at 500) and are removed only by Reset. Roll re-rolls every
// line at once with the grade weights of the owner's ability level; locked lines keep theirs.
//
// Saved as the lines' four-digit texts one after another ("" for no lines). A text that cannot be read
// (a length that is no multiple of 4, a field that is no digit) is logged and the list starts over
// from the owner's soul level.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Callback.h"
#include "game/core/ActionList.h"
#include "game/data/units/CharacterOption.h"

namespace game {

class Character;

class CharacterOptionList : public eng::Lifetime {
 public:
  static constexpr std::array<int32_t, 5> slotThresholds{20, 50, 100, 200, 500};

  // No lines; GrowToThresholds listens to the owner's `changed`.
  explicit CharacterOptionList(Character& owner);
  CharacterOptionList(const CharacterOptionList&) = delete;
  CharacterOptionList& operator=(const CharacterOptionList&) = delete;

  // Adds lines up to the number of thresholds the owner's soul level has reached (counting stops at the
  // first threshold above it), then fires `changed`; never removes a line.
  void GrowToThresholds();
  // Removes every line, then GrowToThresholds.
  void Reset();
  // Null past the last line.
  CharacterOption* GetLine(int32_t index);
  const CharacterOption* GetLine(int32_t index) const;
  int32_t LineCount() const { return static_cast<int32_t>(lines.size()); }
  // Every line in order (locked ones keep theirs), then `changed` once.
  void Roll();
  // The values of the lines whose value is not StatValue::None(), in line order.
  std::vector<StatValue> GetStatValues() const;

  std::string ToText() const;
  // The empty text resets. A readable text fills the first lines (adding lines as needed; lines past
  // the text keep theirs) and fires nothing.
  void LoadText(std::string_view text);

  std::vector<std::unique_ptr<CharacterOption>> lines;
  Character& owner;
  // After lines were added or re-rolled.
  ActionList changed;
};

}  // namespace game
