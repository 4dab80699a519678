#pragma once
// The fever aura around one squad character: hidden at level 0, otherwise one grade of aura per two
// levels (levels 1-2 the first slot, 9-10 the fifth), never beyond the last slot.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/mine/IMineScene.h"

namespace game {

class FeverEffectController : public eng::Component, public IFeverEffect {
  ENG_COMPONENT(FeverEffectController)

 public:
  static constexpr int32_t kDefaultSlots = 6;

  FeverEffectController() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::effectsGrade); }

  void ActiveFever(int32_t level) override;

  std::vector<eng::Ref<eng::SceneObject>> effectsGrade;
};

}  // namespace game
