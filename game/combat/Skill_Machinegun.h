#pragma once
// The machine-gun skill: 50 single shots 0.04 s apart from its own rifle, aimed at the nearest ore
// cube of the front map tile (else straight ahead), the firing sound on every tenth shot counted across
// activations. The mercenary in slot 0 holds its own weapon while the skill is shown.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace game {

class AssaultRifle;
class CharacterController;

class Skill_Machinegun : public eng::Component {
  ENG_COMPONENT(Skill_Machinegun)

 public:
  static constexpr int32_t kShots = 50;
  static constexpr float kShotWait = 0.04f;
  static constexpr float kExplodeRange = 2.5f;
  static constexpr int32_t kSound = 66;

  static void Fields(eng::FieldList<Self> f) {
    f(&Self::CharacterController_Main, &Self::machinegun, &Self::shotCounter);
  }
  void Awake() override;

  void ActiveSkill();
  void DeActiveSkill();
  // Turns the mercenary's model and the gun toward the target of the mine, or along world forward.
  void TargetEnemy();

  eng::Ref<CharacterController> CharacterController_Main;
  eng::Ref<AssaultRifle> machinegun;
  int32_t shotCounter = 30;

 private:
  eng::Task<> FireRoutine();
};

}  // namespace game
