/*
 * Writes chances into texts by index, skipping unset texts and stopping at the shorter list.
 */
#include "game/shop/GradeRatePackage.h"

#include "engine/text/Format.h"

namespace game {

void GradeRatePackage::SetRate(std::span<const float> rates) {
  for (std::size_t i = 0; i < rates.size() && i < textRates.size(); ++i)
    if (textRates[i]) textRates[i]->SetText(eng::ToText(rates[i]) + "%");
}

}  // namespace game
