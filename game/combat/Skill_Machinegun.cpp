/*
 * Fires through the rifle's own FireAction from a coroutine that aims again before each shot, so a
 * burst moves on when its target changes. Awake gives the gun the skill's effect entry and
 * single-shot mode before any burst. ActiveSkill and DeActiveSkill pair the gun's visibility with
 * the hold on the slot-0 weapon, and the latter also stops the burst.
 */
#include "game/combat/Skill_Machinegun.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/CharacterController.h"
#include "game/combat/JUnit.h"
#include "game/combat/SkillAttack.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/mine/IMineController.h"
#include "game/managers/GameManager.h"

namespace game {

void Skill_Machinegun::Awake() {
  AssaultRifle* gun = machinegun.Get();
  if (!gun) return;
  gun->SetBulletInfo(WeaponEffectTable::MachineGunSkill());
  gun->damageTag = "Machinegun";
  // Fifty FireActions are fifty single shots with the skill's own sound.
  gun->IsThreeShot = false;
  SkillAttack::TopUpPools(gun->BulletInfo(), 10, 48, 25);
}

void Skill_Machinegun::ActiveSkill() {
  if (AssaultRifle* gun = machinegun.Get()) gun->gameObject().SetActive(true);
  SkillAttack::HoldFire(true);
  world().Tasks().Start(this, FireRoutine());
}

void Skill_Machinegun::DeActiveSkill() {
  if (AssaultRifle* gun = machinegun.Get()) gun->gameObject().SetActive(false);
  SkillAttack::HoldFire(false);
  world().Tasks().StopAll(this);
}

void Skill_Machinegun::TargetEnemy() {
  if (!gameObject().activeInHierarchy()) return;
  const eng::Vector3 at = transform().position();
  // Stays null without a game manager, a mine controller or a target found; both directions below
  // then remain world forward.
  JUnit* cube = nullptr;
  if (GameManager* manager = GameManager::Find())
    if (IMineController* mine = manager->MineController.get()) cube = mine->FindTarget(at);
  eng::Transform* model = CharacterController_Main ? CharacterController_Main->trCharacter.Get() : nullptr;
  AssaultRifle* gun = machinegun.Get();
  const eng::Vector3 up =
      gun && gun->transform().parent() ? gun->transform().parent()->up() : eng::Vector3::Up();
  eng::Vector3 model_forward = eng::Vector3::Forward();
  eng::Vector3 gun_forward = eng::Vector3::Forward();
  if (cube) {
    const eng::Vector3 target = cube->transform().position();
    model_forward = target - at;
    if (gun) {
      // The gun aims from its own position, so its offset from the skill doesn't skew the line; y
      // is dropped to keep it level.
      const eng::Vector3 from = gun->transform().position();
      gun_forward = {target.x - from.x, 0, target.z - from.z};
    }
  }
  if (model) model->SetRotation(eng::Quaternion::LookRotation(model_forward));
  if (gun) gun->transform().SetRotation(eng::Quaternion::LookRotation(gun_forward, up));
}

eng::Task<> Skill_Machinegun::FireRoutine() {
  for (int32_t shot = 0; shot < kShots; ++shot) {
    TargetEnemy();
    // From the default 30 the very first shot sounds, then shots 11, 21, 31 and 41. The last nine
    // leave the counter at 9, so the next full burst opens with the sound again; a burst cut short
    // carries its count over.
    if (++shotCounter >= 10) {
      shotCounter = 0;
      if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShotCoolTime(kSound, 0.1f, 0.8f);
    }
    if (AssaultRifle* gun = machinegun.Get()) {
      SkillAttack::ShowFireEffect(*gun);
      gun->FireAction(SkillAttack::Damage(1), kExplodeRange, nullptr);
    }
    // Waits even when the gun is missing, so the burst still lasts 50 × 0.04 = 2 s.
    co_await WaitCache::Instance().WaitSeconds(kShotWait);
  }
}

}  // namespace game
