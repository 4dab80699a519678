#pragma once
// A self-contained 3D projectile, outside the hit pool: it shows its muzzle effect on its first frame,
// flies along its forward axis every frame, and on its first collision shows its impact effect at the
// contact (up axis along the normal) and destroys itself. An effect copy lives for the main duration
// of its particles (on itself, else on its first child); a copy without particles is destroyed at once.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ProjectileMove : public eng::Component, public eng::ContactHandler {
  ENG_COMPONENT(ProjectileMove)

 public:
  ProjectileMove() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::speed, &Self::muzzleTemplate, &Self::hitTemplate); }

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

  float speed = 0;
  eng::Ref<eng::SceneObject> muzzleTemplate;
  eng::Ref<eng::SceneObject> hitTemplate;

 private:
  // The copy, destroyed after its particles' duration.
  eng::SceneObject& ShowEffect(const eng::SceneObject& effect, eng::Vector3 at, eng::Quaternion rotation);
};

}  // namespace game
