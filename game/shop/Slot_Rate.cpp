/*
 * Fills one line of the chance table, leaving out texts that are not set.
 */
#include "game/shop/Slot_Rate.h"

#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void Slot_Rate::SetName(const std::string& name, const std::optional<eng::ColorGradient>& gradient) {
  if (!textName) return;
  textName->SetText(name);
  textName->SetColorGradient(gradient);
}

void Slot_Rate::SetRate(float current, float next) {
  if (textValue) textValue->SetText(ToStringDot_Double(current));
  if (textValue_Next) textValue_Next->SetText(ToStringDot_Double(next));
  // The marks compare the raw values, not the rounded texts: 1.001 and 1.004 both read "1.00%",
  // yet the up mark shows. Equal values turn both marks off.
  NumberFormat::SetActiveIfChanged(icon_Up.Get(), current < next);
  NumberFormat::SetActiveIfChanged(icon_Down.Get(), current > next);
}

std::string Slot_Rate::ToStringDot_Double(float value) { return eng::Format("{0:0.00}%", value); }

}  // namespace game
