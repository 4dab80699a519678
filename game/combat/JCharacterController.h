#pragma once
// The navigating character: a unit that walks, faces and chases a target, runs named states and tells
// its animator which one it is in. Its companions do one job each: the moving controller (a record of
// it), the state, animation and attachment-point controllers (components beside it) and the target
// controller. It is set up at creation; while the saved data is loaded its state advances once a frame.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/CharacterState.h"
#include "game/combat/JCharacterMovingController.h"
#include "game/combat/JCharacterStateController.h"
#include "game/combat/JCharacterTransformController.h"
#include "game/combat/JHPBar.h"
#include "game/combat/JUnit.h"
#include "game/combat/TargetController.h"
#include "game/core/ActionList.h"

namespace game {

class JCharacterController : public JUnit {
  ENG_COMPONENT(JCharacterController)

 public:
  JCharacterController() = default;
  // A copy has the configuration; it is set up anew at its own creation.
  static void Fields(eng::FieldList<Self> f) {
    JUnit::Fields(f);
    f(&Self::characterModel, &Self::MovingController, &Self::TransformController, &Self::StateController,
      &Self::HPBar, &Self::trDamageText, &Self::IsCanControll, &Self::Range);
  }

  void Awake() override;
  void Update() override;

  // Health and a damage number of size 1 at trDamageText; hits are never blocked here and no damage
  // event is raised.
  DamageData OnHitDamage(const DamageData& damage) override;

  // The held target; searched (the nearest other unit at any distance) when none is held.
  JUnit* Target();
  void SetTarget(JUnit* unit);
  // Nothing for a dead character; else the skill joins this state machine with the activation.
  void ActivateSkill(SkillState& skill, const SkillActivation& param);

  // Places the health bar, when there is one.
  void PlaceHPBar(eng::Vector3 position);

  eng::Ref<eng::SceneObject> characterModel;
  JCharacterMovingController MovingController;
  eng::Ref<JCharacterTransformController> TransformController;
  eng::Ref<JCharacterStateController> StateController;
  std::unique_ptr<game::TargetController> TargetController;
  eng::Ref<JHPBar> HPBar;
  eng::Ref<eng::Transform> trDamageText;
  ListenerEvent<StateEvent> onEventState;
  bool IsCanControll = false;
  float Range = 5;
};

}  // namespace game
