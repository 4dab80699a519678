#pragma once
// The main gun: a mercenary showing it does not fire.
#include "game/combat/WeaponObject.h"

namespace game {

class MainGun : public WeaponObject {
  ENG_COMPONENT(MainGun)

 public:
  static void Fields(eng::FieldList<Self> f) { WeaponObject::Fields(f); }

  void FireAction(double, float, JUnit*) override {}
};

}  // namespace game
