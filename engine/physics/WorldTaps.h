#pragma once
// Taps on world objects: a press that hits no UI element is cast through the main camera, and the
// object of the nearest collider hit receives the pointer down; its release goes to the same
// object (pointer up), with a click when the release ray hits that object again. UI elements above
// a world object shadow it. Made by the physics system, so any world with colliders has it.
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/World.h"

namespace eng {

class WorldTaps : public WorldSystem {
 public:
  explicit WorldTaps(World& world);
  static WorldTaps& Of(World& world) { return world.System<WorldTaps>(); }

 private:
  void OnTap(const PointerEventData& data, PointerAction action);
  SceneObject* HitAt(Vector2 screen_point) const;

  World& world_;
  Ref<SceneObject> pressed_;
};

}  // namespace eng
