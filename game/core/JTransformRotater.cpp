/*
 * Rotates the object each physics step and counter-rotates the listed transforms.
 */
#include "game/core/JTransformRotater.h"

#include "engine/scene/World.h"

namespace game {

void JTransformRotater::FixedUpdate() {
  // A 0.02 second step gives k = 1.2.
  const float k = world().Clock().fixedDeltaTime() * 60.0f;
  transform().Rotate(rotVector * k);
  for (const eng::Ref<eng::Transform>& ignored : TransformsIgnore)
    if (eng::Transform* t = ignored.Get()) t->Rotate(-rotVector);
}

}  // namespace game
