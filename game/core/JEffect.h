#pragma once
// A short-lived visual effect (muzzle flash, hit spark, explosion): taken from the effect pool,
// shown for a number of seconds, then given back to the pool by itself. While active its per-frame
// action runs every frame; when its time is up the per-frame action is cleared, the on-return action
// runs once with the effect, and the effect goes back into ComponentPool<JEffect>.
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "game/core/JObject.h"

namespace game {

class JEffect : public JObject {
  ENG_COMPONENT(JEffect)

 public:
  JEffect() = default;
  // A copy keeps its particles (remapped into the copy) but none of the actions.
  static void Fields(eng::FieldList<Self> f) {
    JObject::Fields(f);
    f(&Self::ps);
  }

  // Stores both actions, shows the effect and starts the return timer.
  void ActivateEffect(float duration, eng::Callback<JEffect*> onReturn = {}, eng::Action perFrame = {});
  JEffect& SetSize(float x, float y, float z);
  JEffect& SetSize(float factor) { return SetSize(factor, factor, factor); }

  void Update() override;

  eng::Ref<eng::ParticleSystem> ps;
  eng::Callback<JEffect*> actionOnReturn;
  eng::Action actionOnFixedUpdate;

 private:
  eng::Task<> ReturnAfter(float duration);
};

}  // namespace game
