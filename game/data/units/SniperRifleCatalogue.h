#pragma once
// The profile of the sniper rifle units: "스나이퍼", resource key "SniperRifle", and for grades 0 to 4
// the models "M21 SWS", "SSG 08", "M110 SASS", "PSG-1" and "Barrett XM109" with their looks (model
// number 11) and the sniper rows of the weapon effect table.
#include "game/data/units/WeaponTypeProfile.h"

namespace game {

class SniperRifleCatalogue : public GradedWeaponProfile {
 public:
  SniperRifleCatalogue();
};

}  // namespace game
