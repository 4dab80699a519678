#pragma once
// The holder of the player's four skills, reached by the skill buttons through the game manager. At
// creation every skill is stopped, so each starts hidden.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/Skill_AirStrike.h"
#include "game/combat/Skill_Desperado.h"
#include "game/combat/Skill_Machinegun.h"
#include "game/combat/Skill_ShotGun.h"

namespace game {

class Skills : public eng::Component {
  ENG_COMPONENT(Skills)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::Skill_Machinegun, &Self::Skill_ShotGun, &Self::Skill_Desperado, &Self::Skill_AirStrike);
  }
  void Awake() override;

  eng::Ref<game::Skill_Machinegun> Skill_Machinegun;
  eng::Ref<game::Skill_ShotGun> Skill_ShotGun;
  eng::Ref<game::Skill_Desperado> Skill_Desperado;
  eng::Ref<game::Skill_AirStrike> Skill_AirStrike;
};

}  // namespace game
