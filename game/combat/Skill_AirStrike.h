#pragma once
// The air-strike skill: an aircraft flies along world z at 25 units a second; after 1.5 s it drops
// twelve volleys of rockets, one per fire point 0.1 s apart, each seen only and followed 0.4 s later
// by an explosion at height 3 below where it left. Stopping the skill cancels every explosion to come.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"

namespace game {

class RocketLauncher;

class Skill_AirStrike : public eng::Component {
  ENG_COMPONENT(Skill_AirStrike)

 public:
  static constexpr int kVolleys = 12;
  static constexpr float kStartWait = 1.5f;
  static constexpr float kRocketWait = 0.1f;
  static constexpr float kExplosionWait = 0.4f;
  static constexpr float kExplosionHeight = 3;
  static constexpr int kSound = 65;

  static void Fields(eng::FieldList<Self> f) { f(&Self::airBody, &Self::rocket, &Self::trFires); }
  void Awake() override;

  void ActiveSkill();
  void DeActiveSkill();

  eng::Ref<eng::Rigidbody> airBody;
  eng::Ref<RocketLauncher> rocket;
  std::vector<eng::Ref<eng::Transform>> trFires;

 private:
  eng::Task<> StrikeRoutine();
  eng::Task<> VolleyRoutine();
  eng::Task<> ExplosionRoutine(eng::Vector3 point);
};

}  // namespace game
