/*
 * Reads the configured language on each ToString call, so a language change shows the next time a
 * name is written.
 */
#include "game/data/format/LocalizedName.h"

#include "game/data/core/GameConfig.h"

namespace game {

const LocalizedName& LocalizedName::Unnamed() {
  static const LocalizedName kUnnamed("이름없음", "UnKnown");  // a constant, never changed
  return kUnnamed;
}

std::string LocalizedName::ToString() const { return GameConfig::Get().language == 0 ? korean : english; }

}  // namespace game
