#pragma once
// Equipment items for the screen tests, made from their option texts ("{code:D2}{roll}" per option).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/GradeInfo.h"
#include "engine/ui/Text.h"

namespace game::testitems {

// Code 11 to 14 is a weapon of type code - 10; 2 to 7 an armour piece of that kind. No options draws
// them (a weapon also draws its type).
inline std::unique_ptr<EquipItem> Make(int32_t code, int32_t grade, int32_t level, std::string_view options,
                                       int32_t upgrade = 0) {
  auto item = std::make_unique<EquipItem>(code, 1, grade, level);
  item->LoadOptions(options);
  if (!options.empty() && item->optionOrder.size() * 3 != options.size())
    ADD_FAILURE() << "options not read: " << options;
  item->upgradeLevel = upgrade;
  return item;
}

// Every grade with its own gradient, as the game manager's start registers them.
inline void RegisterGradeGradients() {
  for (int32_t g = 0; g < GradeInfo::kGradeCount; ++g)
    if (!GradeInfo::IsRegistered(g)) GradeInfo::Register(g, GradeInfo::kLetters[g], GradeInfo::StandardGradient(g));
}

inline std::optional<eng::ColorGradient> GradientOf(const eng::TextBase* text) {
  auto* styled = dynamic_cast<const eng::StyledText*>(text);
  return styled ? styled->colorGradient() : std::nullopt;
}

}  // namespace game::testitems
