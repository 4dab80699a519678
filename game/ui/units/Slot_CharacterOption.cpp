/*
 * Fills one ability line from a CharacterOption, or from nothing. The pointer overload picks one
 * of three looks (not open yet, open but without an ability, set) and hands plain strings, a
 * gradient and the lock state to the other overload, which does the drawing. PanelNull is switched
 * only by the first overload, so calling the second directly leaves that overlay as it was.
 */
#include "game/ui/units/Slot_CharacterOption.h"

#include "engine/text/Format.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/units/CharacterOption.h"
#include "game/data/units/CharacterOptionList.h"

namespace game {

int Slot_CharacterOption::LineIndex() const { return gameObject().transform().GetSiblingIndex(); }

void Slot_CharacterOption::SetSlot(const CharacterOption* line) {
  if (!line) {
    NumberFormat::SetActiveIfChanged(PanelNull.Get(), true);
    const auto& levels = CharacterOptionList::slotThresholds;
    const int index = LineIndex();
    // The sibling index picks the threshold, so reordering the slots in the layout changes the
    // level shown; an index past the table takes the last threshold.
    const int32_t level =
        index >= 0 && index < static_cast<int>(levels.size()) ? levels[index] : levels.back();
    SetSlot("", eng::Format(kLockedText, level), std::nullopt, false);
    return;
  }
  NumberFormat::SetActiveIfChanged(PanelNull.Get(), false);
  if (line->value == StatValue::None()) {
    SetSlot("", kEmptyText, std::nullopt, line->IsLocked());
    return;
  }
  const GradeInfo& grade = GradeInfo::Get(line->grade);
  SetSlot(grade.name, line->value.ToString(), grade.colorGradient, line->IsLocked());
}

void Slot_CharacterOption::SetSlot(const std::string& grade, const std::string& info,
                                   const std::optional<eng::ColorGradient>& gradient, bool locked) {
  for (eng::StyledText* text : {textGrade.Get(), textInfo.Get()}) {
    if (!text) continue;
    text->SetColorGradient(gradient);
  }
  if (textGrade) textGrade->SetText(grade);
  if (textInfo) textInfo->SetText(info);
  NumberFormat::SetActiveIfChanged(PanelLock.Get(), locked);
}

}  // namespace game
