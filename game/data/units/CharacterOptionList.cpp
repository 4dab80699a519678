/*
 * Keeps a character's option lines in step with its soul level, rolls them and turns them into
 * text and back. The owner's changed event drives growth, while Reset clears the list and grows it
 * again through the same path. Roll and growth announce themselves through this list's own changed
 * event.
 */
#include "game/data/units/CharacterOptionList.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/data/save/TextUtil.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterOptionLevel.h"

namespace game {

namespace {
constexpr int32_t kLineWidth = 4;
}

CharacterOptionList::CharacterOptionList(Character& owner_) : owner(owner_) {
  owner.changed.Add(eng::Bind<&CharacterOptionList::GrowToThresholds>(this));
}

void CharacterOptionList::GrowToThresholds() {
  const int32_t soul_level = owner.GetSoulLevel();
  // The thresholds ascend, so the count reached is also the number of lines due: soul level 120
  // passes 20, 50 and 100 and gives 3.
  size_t reached = 0;
  while (reached < slotThresholds.size() && slotThresholds[reached] <= soul_level) ++reached;
  // The owner's event can come without a new threshold being reached; listeners then hear nothing,
  // and extra lines loaded from a save stay.
  if (lines.size() >= reached) return;
  while (lines.size() < reached) lines.push_back(std::make_unique<CharacterOption>());
  changed.Invoke();
}

void CharacterOptionList::Reset() {
  lines.clear();
  GrowToThresholds();
}

CharacterOption* CharacterOptionList::GetLine(int32_t index) {
  if (index < 0 || index >= LineCount()) return nullptr;
  return lines[static_cast<size_t>(index)].get();
}

const CharacterOption* CharacterOptionList::GetLine(int32_t index) const {
  if (index < 0 || index >= LineCount()) return nullptr;
  return lines[static_cast<size_t>(index)].get();
}

void CharacterOptionList::Roll() {
  const CharacterOptionLevel fresh;
  // An owner without an ability level rolls as level 0, with weights 95, 5, 0, 0, 0.
  const CharacterOptionLevel* level = owner.optionLevel() ? owner.optionLevel() : &fresh;
  const std::array<float, 5> rates = level->GetGradeRates();
  for (const auto& line : lines) line->Roll(rates);
  changed.Invoke();
}

std::vector<StatValue> CharacterOptionList::GetStatValues() const {
  std::vector<StatValue> values;
  for (const auto& line : lines)
    if (!(line->value == StatValue::None())) values.push_back(line->value);
  return values;
}

std::string CharacterOptionList::ToText() const {
  std::string text;
  for (const auto& line : lines) text += line->ToText();
  return text;
}

void CharacterOptionList::LoadText(std::string_view text) {
  if (text.empty()) {
    Reset();
    return;
  }
  const std::optional<std::vector<std::string>> pieces = TextUtil::SplitByUnit(text, kLineWidth);
  // Stands when the split itself fails; a line that fails to load gets the same string to describe
  // its own error.
  std::string error = "단위가 맞지 않습니다";
  if (pieces) {
    while (lines.size() < pieces->size()) lines.push_back(std::make_unique<CharacterOption>());
    bool ok = true;
    // Stops at the first unreadable piece. Earlier lines are overwritten by then, so the failure
    // path resets the whole list instead of keeping a mix.
    for (size_t i = 0; i < pieces->size() && ok; ++i) ok = lines[i]->LoadText((*pieces)[i], error);
    if (ok) return;
  }
  eng::Log::Error("옵션 데이터를 읽을 수 없습니다 : " + error);
  Reset();
}

}  // namespace game
