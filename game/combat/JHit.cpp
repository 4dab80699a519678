#include "game/combat/JHit.h"

#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {
struct HitSwitches {
  bool blockDamage = false;
};
}  // namespace

bool JHit::IsBlockDamage() {
  HitSwitches* switches = Singleton<HitSwitches>::InstanceOrNull();
  return switches && switches->blockDamage;
}

void JHit::SetBlockDamage(bool block) { Singleton<HitSwitches>::Instance().blockDamage = block; }

}  // namespace game
