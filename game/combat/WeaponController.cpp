/*
 * Turns a unit's weapon figures into timed shots: SetLook picks the weapon object, SetWeaponSpec
 * scales the figures and loads the timers, UpdateState counts them down, and Fire shoots and
 * restarts them. SetLook has to come before SetWeaponSpec, since the tag and the effects go to the
 * object chosen there. Fire does not test IsCanAttack, so its caller has to ask first. The shot
 * count and the reload timer belong together: Fire and SetReady change both, and the reload image
 * is drawn from them.
 */
#include "game/combat/WeaponController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JUnit.h"
#include "game/combat/PlayerUnit.h"
#include "game/core/WaitCache.h"
#include "game/data/core/RandomUtil.h"
#include "game/managers/DamageTextStyleTable.h"

namespace game {

namespace {
// The damage kinds whose gradients the shot words take.
constexpr int32_t kDoubleShotKind = 1;
constexpr int32_t kGigantShotKind = 3;
}  // namespace

WeaponController::WeaponController() = default;

JUnit* WeaponController::Player() { return PlayerUnit::Get(); }

// Without a player the fallback stands in: 1 for the multiplied figures and 0 for the reload
// reduction, so the plain figures pass through unchanged.
double WeaponController::AbilityValue(int32_t code, double fallback) {
  JUnit* player = Player();
  return player ? player->Ability().GetValueOr(code, fallback) : fallback;
}

bool WeaponController::IsCanAttack() const {
  return !IsStop && reloadTimer.IsReady() && attackTimer.IsReady() && fireDelayTimer.IsReady();
}

void WeaponController::SetLook(WeaponType unitType, int32_t grade) {
  if (WeaponObject* shown = selectWeaponObject.Get()) shown->gameObject().SetActive(false);
  WeaponObject* fallback = nullptr;
  if (!gradeWeaponObjects.empty()) {
    if (const WeaponObjects* first = gradeWeaponObjects.front().Get();
        first && !first->gradeObjects.empty()) {
      fallback = first->gradeObjects.front().Get();
    }
  }
  const WeaponObjects* kind = nullptr;
  // The loop has no break: when two entries share a kind, the later one wins.
  for (const auto& entry : gradeWeaponObjects) {
    if (entry && entry->unitType == unitType) kind = entry.Get();
  }
  WeaponObject* used = fallback;
  if (!kind) {
    eng::Log::Error("유닛 타입에 맞는 총을 못찾음" + EnumName(unitType));
  } else if (grade >= 0 && static_cast<size_t>(grade) < kind->gradeObjects.size()) {
    // A slot in range that holds no object gives null, not the fallback; Shoot and TargetEnemy
    // then do nothing.
    used = kind->gradeObjects[static_cast<size_t>(grade)].Get();
  } else {
    eng::Log::Error(eng::Format("grade에 해당하는 총이 없음 들어온 grade :{0}, gradeObjects Length{1} ",
                                grade, static_cast<int32_t>(kind->gradeObjects.size())));
  }
  selectWeaponObject = used;
  if (!used) return;
  used->unitType = unitType;
  used->grade = grade;
  used->gameObject().SetActive(true);
}

void WeaponController::SetWeaponSpec(const WeaponEffect& bulletInfo, double attack_damage_,
                                     int32_t magazine_size_, float attackSpeed, float reloadTime,
                                     float explode_range_, float fireDelay, int32_t characterIndex) {
  if (WeaponObject* shown = selectWeaponObject.Get()) {
    shown->damageTag = "Character " + std::to_string(characterIndex);
    shown->SetBulletInfo(bulletInfo);
  } else {
    eng::Log::Error("선택된 총이 없음 : Character " + std::to_string(characterIndex));
  }
  attackDamage = attack_damage_;
  magazineSize = magazine_size_;
  // The three setters read the abilities now and keep the result, so an ability gained later
  // counts once they run again.
  SetExplodeRange(explode_range_);
  SetAttackSpeed(attackSpeed);
  SetReloadTime(reloadTime);
  fireDelayTimer.Configure(fireDelay, true);
  fireDelayTimer.Restart();
}

void WeaponController::SetExplodeRange(float range) {
  explodeRange = static_cast<float>(AbilityValue(kExplodeRangeCode, 1)) * range;
}

void WeaponController::SetAttackSpeed(float attackSpeed) {
  // Shots per second become seconds per shot: ability 1.5 × speed 2 is 3 a second, so about 0.33
  // s. A rate of 0 or less has no usable inverse and gives 1 s.
  const float per_second = static_cast<float>(AbilityValue(kAttackSpeedCode, 1)) * attackSpeed;
  attackTimer.ChangeDuration(per_second > 0 ? 1 / per_second : 1);
}

void WeaponController::SetReloadTime(float reloadTime) {
  // A reduction of 0.25 turns 2 s into 1.5 s; one above 1 would go negative, so the reload is held
  // at 0.
  const float reload = (1 - static_cast<float>(AbilityValue(kReloadReductionCode, 0))) * reloadTime;
  reloadTimer.ChangeDuration(std::max(reload, 0.0f));
}

void WeaponController::SetWeaponExtra(float double_shot_chance_, float gigant_shot_chance_) {
  doubleShotChance = double_shot_chance_;
  gigantShotChance = gigant_shot_chance_;
}

void WeaponController::UpdateState(float step, bool holdFireDelay) {
  reloadTimer.Tick(step);
  attackTimer.Tick(step);
  if (!holdFireDelay) fireDelayTimer.Tick(step);
  UpdateReloadImage();
}

void WeaponController::UpdateReloadImage() {
  eng::Image* image = reloadImage.Get();
  if (!image) return;
  if (reloadTimer.duration <= kNoReload) {
    image->SetFillAmount(attackTimer.GetReadyRatio());
  } else if (reloadTimer.IsReady()) {
    // With 3 of 10 rounds gone the image is 0.7 full; a magazine size of 0 shows it full instead
    // of dividing by zero.
    image->SetFillAmount(
        magazineSize > 0 ? 1 - static_cast<float>(shotCount) / static_cast<float>(magazineSize) : 1);
  } else {
    image->SetFillAmount(reloadTimer.GetReadyRatio());
  }
}

void WeaponController::SetReady() {
  if (!gameObject().activeInHierarchy()) return;
  reloadTimer.SetReady();
  attackTimer.SetReady();
  fireDelayTimer.SetReady();
  shotCount = 0;
  UpdateReloadImage();
}

void WeaponController::TargetEnemy(JUnit* unit) {
  WeaponObject* weapon = selectWeaponObject.Get();
  if (!gameObject().activeInHierarchy() || !unit || !weapon) return;
  const eng::Vector3 from = weapon->transform().position();
  const eng::Vector3 to = unit->transform().position();
  // The height is dropped so the weapon does not tip up or down at the unit; a unit straight above
  // or below leaves no direction to turn to.
  const eng::Vector3 look{to.x - from.x, 0, to.z - from.z};
  if (look.SqrMagnitude() <= 0) return;
  const eng::Transform* parent = weapon->transform().parent();
  weapon->transform().SetRotation(
      eng::Quaternion::LookRotation(look, parent ? parent->up() : eng::Vector3::Up()));
}

void WeaponController::ShowShotText(const std::string& text, int32_t kind) {
  DamageTextPool::Instance().ShowTextAt(text, DamageTextStyleTable::Instance().GetGradient(kind),
                                        transform().position() + kShotTextOffset, kShotTextSize);
}

void WeaponController::Fire(JUnit* target_) {
  // Stored before the roll, because FireAfter reads this field when its wait ends, not when it
  // starts.
  target = target_;
  if (RandomUtil::RollPercent(doubleShotChance)) {
    ShowShotText("Double Shot!!!", kDoubleShotKind);
    // An interval of 0.5 s puts the second shot at 0.25 s. It goes through Shoot, not Fire, so it
    // uses no round and restarts no countdown.
    if (gameObject().activeInHierarchy()) world().Tasks().Start(this, FireAfter(attackTimer.duration / 2));
  }
  Shoot(target_);
  ++shotCount;
  // The test is >= because SetWeaponSpec can shrink the magazine without clearing the count: 8
  // counted and a new size of 5 reload on the next shot.
  if (shotCount >= magazineSize) {
    shotCount = 0;
    reloadTimer.Restart();
  }
  attackTimer.Restart();
  fireDelayTimer.Restart();
}

void WeaponController::Shoot(JUnit* shot_target) {
  float extra = 0;
  if (RandomUtil::RollPercent(gigantShotChance)) {
    ShowShotText("Gigant Shot!!!", kGigantShotKind);
    extra = kGigantExtraRange;
  }
  // The gigant bonus comes on top of the scaled range: 2 × 1.5 = 3 becomes 8.
  if (WeaponObject* weapon = selectWeaponObject.Get())
    weapon->FireAction(attackDamage, explodeRange + extra, shot_target);
}

eng::Task<> WeaponController::FireAfter(float seconds) {
  co_await WaitCache::Instance().WaitSeconds(seconds);
  Shoot(target.Get());
}

}  // namespace game
