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
  static eng::SceneObject* ChildAt(eng::SceneObject& parent, int32_t index);
  void Show(eng::SceneObject& object) { shown_.push_back(&object); }
  void ShowChildren(eng::SceneObject& group, const UnitLook::PartList& indexes);
  bool Shown(const eng::SceneObject& object) const;
  // Gives every part of the group's tree its final state: shown when listed, else hidden.
  void ApplyShown(eng::SceneObject& group);

  std::array<eng::Ref<eng::SceneObject>, 4> look_groups_;
  std::vector<eng::SceneObject*> shown_;  // the parts the look shows, sorted before they are applied
  std::vector<eng::SceneObject*> stack_;  // the walk over a group's tree
};

}  // namespace game
