/*
 * Stateless helpers: the slot-0 unit is looked up through the game manager and its player on each
 * call, so nothing is cached between shots. A missing link along that path ends in a null unit,
 * zero damage or no hold signal. The effect and pool helpers go by the names in a weapon's effect
 * entry.
 */
#include "game/combat/SkillAttack.h"

#include "game/combat/JHit.h"
#include "game/combat/PlayerController.h"
#include "game/combat/WeaponObject.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/data/core/GameConfig.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"

namespace game {

Character* SkillAttack::MainCharacter() {
  GameManager* manager = GameManager::Find();
  PlayerController* player = manager ? manager->Player.Get() : nullptr;
  return player ? player->CharacterManager->GetCharacter(0) : nullptr;
}

double SkillAttack::Damage(double k) {
  const Character* main = MainCharacter();
  const double attack = main ? main->GetAttackDamage() : 0;
  // An attack of 200, a factor of 5 and an ability value of 1.5 give 1500.
  return attack * k * PlayerLinks::GetAbilityValue(kSkillDamageCode, 1);
}

void SkillAttack::HoldFire(bool hold) {
  if (Character* main = MainCharacter()) main->holdFire.Invoke(hold);
}

void SkillAttack::ShowFireEffect(const WeaponObject& weapon, float size) {
  if (!GameConfig::Get().showFireEffects) return;
  eng::Transform* fire = weapon.trFire();
  if (!fire) return;
  JEffect* effect =
      ComponentPool<JEffect>::Instance().GetObjectToTransform(weapon.BulletInfo().fireEffect, *fire);
  if (!effect) return;
  // The default size of 0 leaves the pooled effect at the size it arrived with.
  if (size > 0) effect->SetSize(size);
  effect->ActivateEffect(1);
}

// A count of zero or less skips its pool, as the air strike does for fire effects.
void SkillAttack::TopUpPools(const WeaponEffect& info, int32_t bullets, int32_t fireEffects,
                             int32_t hitEffects) {
  if (bullets > 0) ComponentPool<JHit>::Instance().AddObjectToSize(info.bullet, bullets);
  if (fireEffects > 0) ComponentPool<JEffect>::Instance().AddObjectToSize(info.fireEffect, fireEffects);
  if (hitEffects > 0) ComponentPool<JEffect>::Instance().AddObjectToSize(info.hitEffect, hitEffects);
}

}  // namespace game
