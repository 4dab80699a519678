#pragma once
// A stand-alone keyboard mover for a 2D body: each frame it reads the raw axes "Horizontal" and
// "Vertical", and each physics step it moves the body by that input × moveSpeed × the fixed step.
// The last one made in the world is instance().
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class PlayerMovement : public eng::Component {
  ENG_COMPONENT(PlayerMovement)

 public:
  // Null once it is destroyed.
  static PlayerMovement* instance();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::moveSpeed, &Self::rb, &Self::moveInput); }

  float moveSpeed = 5;
  eng::Ref<eng::Rigidbody2D> rb;
  eng::Vector2 moveInput;
};

}  // namespace game
