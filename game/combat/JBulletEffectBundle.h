#pragma once
// One bullet look on an asset template: its hit, its hit and fire effects, and the name it is listed
// under. Plain data; whoever loads the bundle registers the three templates under their own names.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/combat/JHit.h"
#include "game/core/JEffect.h"

namespace game {

class JBulletEffectBundle : public eng::Component {
  ENG_COMPONENT(JBulletEffectBundle)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::bulletHit, &Self::hitEffect, &Self::fireEffect, &Self::bulletInfoName);
  }

  eng::Ref<JHit> bulletHit;
  eng::Ref<JEffect> hitEffect;
  eng::Ref<JEffect> fireEffect;
  std::string bulletInfoName;
};

}  // namespace game
