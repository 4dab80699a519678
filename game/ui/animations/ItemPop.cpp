/*
 * Throws a pooled object up on each enable in the mine scene and hands it back to the pool after a
 * delay; in other scenes OnEnable does nothing.
 */
#include "game/ui/animations/ItemPop.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Waits.h"
#include "game/core/JObjectManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/save/SoundCodes.h"
#include "game/managers/GameManager.h"

namespace game {

void ItemPop::Awake() { rigidbody_ = gameObject().GetComponent<eng::Rigidbody>(); }

int ItemPop::DrawKick() {
  // The upper bound is exclusive, so the draw is -2 to 2; turning 0 into 2 means the item never
  // goes straight up.
  const int kick = world().CosmeticRandom().Range(-2, 3);
  return kick == 0 ? 2 : kick;
}

void ItemPop::OnEnable() {
  const GameManager* game = GameManager::Find();
  if (!game || game->sceneNow != SceneKind::MINE) return;
  const float a = static_cast<float>(DrawKick());
  const float b = static_cast<float>(DrawKick());
  if (rigidbody_) {
    // A reused body may still carry the speed of its last flight, which would add to the new kick.
    rigidbody_->SetVelocity(eng::Vector3::Zero());
    rigidbody_->AddForce({a, kUpImpulse, b}, eng::ForceMode::Impulse);
    // The spin uses the same two draws as the kick: a = -1 gives a torque of -5 about x.
    rigidbody_->AddTorque({kSpinFactor * a, 0, kSpinFactor * b}, eng::ForceMode::Impulse);
  }
  world().Tasks().Start(this, ReturnLater());
}

eng::Task<> ItemPop::ReturnLater() {
  co_await eng::WaitSeconds(kLifeSeconds);
  if (JObjectManager* pool = JObjectManager::Find()) pool->ReturnObject(&gameObject());
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShotRandom(SoundCodes::pickupSounds, 1);
}

}  // namespace game
