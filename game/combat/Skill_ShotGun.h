#pragma once
// The shotgun skill: two shotguns fire in turn, left first, ten shots 0.35 s apart, each a delayed
// wave through a 60-degree cone. The mercenary in slot 0 holds its own weapon while it is shown.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace game {

class ShotGun;

class Skill_ShotGun : public eng::Component {
  ENG_COMPONENT(Skill_ShotGun)

 public:
  static constexpr int kShots = 10;
  static constexpr float kShotWait = 0.35f;
  static constexpr int kSound = 63;

  static void Fields(eng::FieldList<Self> f) {
    f(&Self::shotGun_Left, &Self::shotGun_Right, &Self::leftNext);
  }
  void Awake() override;

  void ActiveSkill();
  void DeActiveSkill();

  eng::Ref<ShotGun> shotGun_Left;
  eng::Ref<ShotGun> shotGun_Right;
  bool leftNext = true;

 private:
  eng::Task<> FireRoutine();
  void Fire(ShotGun& gun);
};

}  // namespace game
