/*
 * Holds damage-text styles in two maps that RegistStyle fills together, so a kind is in both or in
 * neither.
 */
#include "game/managers/DamageTextStyleTable.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

DamageTextStyleTable& DamageTextStyleTable::Instance() { return Singleton<DamageTextStyleTable>::Instance(); }

void DamageTextStyleTable::RegistStyle(int32_t kind, std::optional<eng::ColorGradient> gradient,
                                       const LocalizedName& label) {
  if (labels.count(kind) != 0) {
    eng::Log::Error("중복 등록 시도 : " + std::to_string(kind));
    return;
  }
  labels.emplace(kind, label);
  gradients.emplace(kind, std::move(gradient));
}

// Uses find, so asking for an unknown kind adds no entry that would put the maps out of step.
std::optional<eng::ColorGradient> DamageTextStyleTable::GetGradient(int32_t kind) const {
  auto it = gradients.find(kind);
  return it == gradients.end() ? std::nullopt : it->second;
}

}  // namespace game
