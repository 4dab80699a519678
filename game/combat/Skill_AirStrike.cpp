/*
 * Runs the strike as nested coroutines: one waits and then plays the volleys in sequence, while
 * each fire point starts a separate explosion task, so rockets keep dropping while earlier blasts
 * are pending. The tasks are started with this component as owner, which lets DeActiveSkill cancel
 * them together. The launcher supplies the bullet name and the blast.
 */
#include "game/combat/Skill_AirStrike.h"

#include <cstdint>
#include <limits>

#include "engine/scene/World.h"
#include "game/combat/JHit.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/SkillAttack.h"
#include "game/core/ComponentPool.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"

namespace game {

void Skill_AirStrike::Awake() {
  RocketLauncher* launcher = rocket.Get();
  if (!launcher) return;
  launcher->SetBulletInfo(WeaponEffectTable::AirStrike());
  launcher->damageTag = "AirStrike";
  SkillAttack::TopUpPools(launcher->BulletInfo(), 5, 0, 30);
}

void Skill_AirStrike::ActiveSkill() {
  if (eng::Rigidbody* body = airBody.Get()) {
    body->gameObject().SetActive(true);
    // Resets the start point, so a new activation doesn't continue from where the last flight
    // ended.
    body->transform().SetLocalPosition({0, 15, -15});
    body->SetVelocity(eng::Vector3::Forward() * 25);
  }
  world().Tasks().Start(this, StrikeRoutine());
}

void Skill_AirStrike::DeActiveSkill() {
  if (eng::Rigidbody* body = airBody.Get()) body->gameObject().SetActive(false);
  world().Tasks().StopAll(this);
}

eng::Task<> Skill_AirStrike::StrikeRoutine() {
  co_await WaitCache::Instance().WaitSeconds(kStartWait);
  // Awaiting each volley keeps them in sequence: four fire points take 0.4 s a volley, 4.8 s for
  // all twelve.
  for (int volley = 0; volley < kVolleys; ++volley) co_await VolleyRoutine();
}

eng::Task<> Skill_AirStrike::VolleyRoutine() {
  for (size_t i = 0; i < trFires.size(); ++i) {
    if (eng::Transform* fire = trFires[i].Get()) {
      RocketLauncher* launcher = rocket.Get();
      const std::string bullet_name =
          launcher ? launcher->BulletInfo().bullet : WeaponEffectTable::AirStrike().bullet;
      // Seen only: it deals no damage.
      if (JHit* bullet = ComponentPool<JHit>::Instance().GetObjectToTransform(bullet_name, *fire)) {
        bullet->SetSpeed(30);
        bullet->SetSize(3);
        // The time given equals the blast's delay, so at speed 30 the rocket covers 30 × 0.4 = 12
        // units before it.
        bullet->Activate(nullptr, {}, std::numeric_limits<int32_t>::max(), kExplosionWait, false);
      }
      // Taken at launch, so the blast ignores later movement of the fire point.
      const eng::Vector3 at = fire->position();
      world().Tasks().Start(this, ExplosionRoutine({at.x, kExplosionHeight, at.z}));
    }
    // Outside the null check: a missing fire point still uses up its 0.1 s.
    co_await WaitCache::Instance().WaitSeconds(kRocketWait);
  }
}

eng::Task<> Skill_AirStrike::ExplosionRoutine(eng::Vector3 point) {
  co_await WaitCache::Instance().WaitSeconds(kExplosionWait);
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShotCoolTime(kSound, 0.3f, 0.8f);
  // Checked after the sound, so a blocked blast is still heard.
  if (JHit::IsBlockDamage()) co_return;
  if (RocketLauncher* launcher = rocket.Get())
    launcher->ActionHit_Sphere_DelayHit(point, SkillAttack::Damage(5), 20, 20, 6.5f, 100);
}

}  // namespace game
