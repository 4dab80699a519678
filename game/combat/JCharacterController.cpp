/*
 * Wires a unit to its movement, state and target helpers in Awake, then lets Update drive the
 * current state. Hits, targets and skills are passed on to those helpers, the health object and
 * the damage text pool.
 */
#include "game/combat/JCharacterController.h"

#include "game/combat/DamageTextPool.h"
#include "game/data/core/GameConfig.h"

namespace game {

void JCharacterController::Awake() {
  JUnit::Awake();
  if (JHPBar* bar = HPBar.Get()) bar->SetHP(HP());
  // Runs before the state controller gets its owner, because that step enters the idle state,
  // which should find the movement configured.
  MovingController.Init(this);
  if (!TransformController) TransformController = gameObject().GetComponent<JCharacterTransformController>();
  if (JCharacterTransformController* transforms = TransformController.Get())
    transforms->characterController = this;
  if (!StateController) StateController = gameObject().GetComponent<JCharacterStateController>();
  if (JCharacterStateController* states = StateController.Get()) states->SetCharacterController(this);
  if (!TargetController) TargetController = std::make_unique<game::TargetController>();
  TargetController->owner = this;
  if (!trDamageText) trDamageText = &transform();
}

void JCharacterController::Update() {
  if (!GameConfig::Get().dataLoaded) return;
  if (JCharacterStateController* states = StateController.Get()) states->UpdateState();
}

DamageData JCharacterController::OnHitDamage(const DamageData& damage) {
  HP().Damage(damage.value, false);
  // The character's own transform stands in when the anchor is gone.
  const eng::Transform& at = trDamageText ? *trDamageText : transform();
  DamageTextPool::Instance().ShowDamage(damage, at.position(), 1);
  return damage;
}

// The helper is made in Awake at the latest; without it there is no target.
JUnit* JCharacterController::Target() { return TargetController ? TargetController->GetTarget() : nullptr; }

void JCharacterController::SetTarget(JUnit* unit) {
  if (TargetController) TargetController->target = unit;
}

void JCharacterController::ActivateSkill(SkillState& skill, const SkillActivation& param) {
  if (HP().isDead()) return;
  JCharacterStateController* states = StateController.Get();
  if (!states) return;
  // Controller and activation go in before SetState, so the skill has both if it is entered at
  // once.
  skill.controller = states;
  skill.SetParam(param);
  states->SetState(skill);
}

void JCharacterController::PlaceHPBar(eng::Vector3 position) {
  if (JHPBar* bar = HPBar.Get()) bar->transform().SetPosition(position);
}

}  // namespace game
