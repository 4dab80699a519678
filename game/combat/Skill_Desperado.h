#pragma once
// The desperado skill: a sniper rifle fires three growing shots (scales 1.7, 1.7 and 2.5 at 0, 0.7 and
// 1.8 s), each a seen-only bullet and a delayed box hit ahead, aimed at the unit nearest to the point
// 15 ahead of the skill. The mercenary in slot 0 holds its own weapon while it is shown.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace game {

class CharacterController;
class SniperRifle;

class Skill_Desperado : public eng::Component {
  ENG_COMPONENT(Skill_Desperado)

 public:
  static constexpr int kSound = 61;

  static void Fields(eng::FieldList<Self> f) { f(&Self::CharacterController_Main, &Self::sniper); }
  void Awake() override;

  void ActiveSkill();
  void DeActiveSkill();
  void TargetEnemy();

  eng::Ref<CharacterController> CharacterController_Main;
  eng::Ref<SniperRifle> sniper;

 private:
  eng::Task<> FireRoutine();
  void Fire(float scale);
};

}  // namespace game
