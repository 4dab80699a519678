/*
 * Moves a 2D body from the keyboard: Update keeps the frame's latest axes in moveInput, and
 * FixedUpdate applies that sample on every physics step until the next frame replaces it.
 */
#include "game/combat/PlayerMovement.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {
struct LastPlayerMovement {
  eng::Ref<PlayerMovement> last;
};
}  // namespace

PlayerMovement* PlayerMovement::instance() {
  // Null as long as no mover has registered itself in Awake.
  LastPlayerMovement* state = Singleton<LastPlayerMovement>::InstanceOrNull();
  return state ? state->last.Get() : nullptr;
}

void PlayerMovement::Awake() { Singleton<LastPlayerMovement>::Instance().last = this; }

void PlayerMovement::Update() {
  const eng::InputSystem& input = world().System<eng::InputSystem>();
  moveInput = {input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")};
}

void PlayerMovement::FixedUpdate() {
  // Without a live body the step does nothing.
  if (eng::Rigidbody2D* body = rb.Get())
    body->MovePosition(body->position() + moveInput * (moveSpeed * world().Clock().fixedDeltaTime()));
}

}  // namespace game
