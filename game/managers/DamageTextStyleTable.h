#pragma once
// The colour gradient and label of each damage kind (0 normal, 1 to 3 the critical tiers), filled
// once at game start. A kind is registered once: a second registration is refused with a log.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/ui/Text.h"
#include "game/data/format/LocalizedName.h"

namespace game {

class DamageTextStyleTable {
 public:
  static DamageTextStyleTable& Instance();

  // Logs "중복 등록 시도 : <kind>" and keeps the first style when the kind is registered already.
  void RegistStyle(int32_t kind, std::optional<eng::ColorGradient> gradient, const LocalizedName& label);
  // The kind's gradient; none for a kind without a style (or registered without one).
  std::optional<eng::ColorGradient> GetGradient(int32_t kind) const;

  std::map<int32_t, LocalizedName> labels;
  std::map<int32_t, std::optional<eng::ColorGradient>> gradients;
};

}  // namespace game
