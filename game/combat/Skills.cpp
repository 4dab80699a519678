/*
 * Calls each linked skill's DeActiveSkill, which for the three gun skills also releases the slot-0
 * weapon.
 */
#include "game/combat/Skills.h"

namespace game {

void Skills::Awake() {
  if (Skill_Machinegun) Skill_Machinegun->DeActiveSkill();
  if (Skill_ShotGun) Skill_ShotGun->DeActiveSkill();
  if (Skill_Desperado) Skill_Desperado->DeActiveSkill();
  if (Skill_AirStrike) Skill_AirStrike->DeActiveSkill();
}

}  // namespace game
