#pragma once
// The small health bar over a big ore block: the health bar with a second slider for a shield. It is
// hidden while the block is at full health or at none, and writes no layer label.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/combat/JHPBar.h"

namespace game {

class HPBar : public JHPBar {
  ENG_COMPONENT(HPBar)

 public:
  HPBar() = default;
  static void Fields(eng::FieldList<Self> f) {
    JHPBar::Fields(f);
    f(&Self::sliderShield);
  }

  // The shield slider's maximum and value; shown only for a maximum above 0.
  void SetMaxSheild(int32_t max);
  void SetValue_Shield(int32_t value);
  void UpdateUI() override;

  eng::Ref<eng::Slider> sliderShield;
};

}  // namespace game
