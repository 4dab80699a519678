/*
 * Shakes the object it sits on by a random offset each frame until a timer runs out, then holds it
 * at the position it had in Awake. Awake also registers the instance in the world's state, where
 * myCameraShake finds it.
 */
#include "game/ui/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {
struct CameraShakeState {
  eng::Ref<CameraShake> shake;
};
}  // namespace

CameraShake* CameraShake::myCameraShake() {
  CameraShakeState* state = Singleton<CameraShakeState>::InstanceOrNull();
  return state ? state->shake.Get() : nullptr;
}

void CameraShake::ShakeCamera(float amount, float time) {
  // A new shake replaces the strength and remaining time of a running one; they do not add up.
  shake_amount_ = amount;
  shake_timer_ = time;
}

void CameraShake::Awake() {
  world().Statics<CameraShakeState>().shake = this;
  rest_position_ = transform().position();
}

void CameraShake::Update() {
  if (shake_timer_ >= 0) {
    // A look-only draw: it never shifts the game's random sequence.
    const eng::RandomPoint2 p = world().CosmeticRandom().InsideUnitCircle();
    // With amount 0.5 a frame moves at most 0.15 sideways and 0.5 up or down. The offsets build on
    // the current position, not on the rest position.
    transform().SetPosition(transform().position() +
                            eng::Vector3{p.x * shake_amount_ * 0.3f, p.y * shake_amount_, 0});
    shake_timer_ -= world().Clock().deltaTime();
  } else {
    // Written on every idle frame, so a camera moved by other code snaps back unless
    // rest_position_ changes too.
    transform().SetPosition(rest_position_);
  }
}

}  // namespace game
