#pragma once
// The summary of twelve of the player's stats, one option line each (name and current total). Names
// are set once when the panel is created, from the stat catalogue (a row whose stat has no definition
// stays hidden); values are read again each time the panel is shown, not while it stays open.
// UI_AbilityChangeShowDisplay is a holder of a value-change text and the value it last showed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"
#include "game/ui/equipment/Slot_Option.h"

namespace game {

class UI_UnitAbility : public eng::Component {
  ENG_COMPONENT(UI_UnitAbility)

 public:
  static constexpr std::array<int32_t, 12> kAbilityIds{3, 2, 25, 66, 11, 97, 13, 83, 50, 51, 26, 27};

  std::vector<eng::Ref<Slot_Option>> slots;
  // In display order; fixed when the panel is created.
  std::vector<int32_t> abilityIds{kAbilityIds.begin(), kAbilityIds.end()};

  void ShowName();
  void ShowValue();
  // Percent stats times 100 with "%" behind; no sign.
  static std::string FormatValue(double value, bool isPercent);

  void Awake() override;
  void OnEnable() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::slots, &Self::abilityIds); }
};

class UI_AbilityChangeShowDisplay : public eng::Component {
  ENG_COMPONENT(UI_AbilityChangeShowDisplay)

 public:
  // The sliding value-change text.
  eng::Ref<UI_SlideTextAwayDisplay> valueChangeDisplay;
  double shownValue = 0;

  static void Fields(eng::FieldList<Self> f) { f(&Self::valueChangeDisplay, &Self::shownValue); }
};

}  // namespace game
