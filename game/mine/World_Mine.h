#pragma once
// The world roots that live for the whole game under the game manager: on its first frame each root
// takes its slot in the game manager's Worlds (the town 0, the mine 1), moves under the game manager
// (so it survives scene loads) and hides itself. The scene controllers show one of them at a time.
// Each time the mine world is shown, its normal map is shown in the normal mine and its large map in
// every other scene (the infinite mine).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class World_Town : public eng::Component {
  ENG_COMPONENT(World_Town)

 public:
  static constexpr int32_t kIndex = 0;
  void Start() override;
};

class World_Mine : public eng::Component {
  ENG_COMPONENT(World_Mine)

 public:
  static constexpr int32_t kIndex = 1;
  void Start() override;
  void OnEnable() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::MapNormal, &Self::MapLarge); }

  eng::Ref<eng::SceneObject> MapNormal;
  eng::Ref<eng::SceneObject> MapLarge;
};

// Takes the world slot for the root and moves the root under the game manager, then hides it.
void AdoptWorldRoot(eng::SceneObject& root, int32_t index);

}  // namespace game
