#pragma once
// Turns the shared character model into one unit's look: hides every part of the model's four part
// groups (direct children "HeadsBasic", "HeadsExtra", "BodiesCamouflage", "BodiesPlainUniform"),
// then shows exactly the parts the look names. The groups count as found only when all four are
// filled; otherwise the error is logged and the model keeps its look. A part index beyond a group's
// children is logged and skipped.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/units/UnitLook.h"

namespace game {

class CharacterLookApplier {
 public:
  static CharacterLookApplier& Instance() { return Singleton<CharacterLookApplier>::Instance(); }

  void ApplyLook(eng::Transform& root, const UnitLook& look);

 private:
  bool FindLookGroups(eng::SceneObject& root);
  static void HideTree(eng::SceneObject& object);
  static eng::SceneObject* ChildAt(eng::SceneObject& parent, int32_t index);
  static void ShowChildren(eng::SceneObject& group, const UnitLook::PartList& indexes);

  std::array<eng::Ref<eng::SceneObject>, 4> look_groups_;
};

}  // namespace game
