#pragma once
// A mercenary's weapon: shows the weapon object of its unit's kind and grade, takes the unit's weapon
// figures and runs the fire cycle. Three countdowns gate the next shot (shot interval, reload after an
// emptied magazine, fire delay), the reload image shows the reload or what is left of the magazine,
// and each shot may be a double shot (a second shot half an interval later) or a gigant shot (+5
// explosion range). Abilities read from the player: 25 attack speed, 66 explosion range, 67 reload
// time reduction.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/combat/WeaponObject.h"
#include "game/data/stats/WeaponEffectTable.h"
#include "game/data/units/CooldownTimer.h"
#include "game/data/units/WeaponType.h"

namespace game {

class JUnit;

class WeaponController : public eng::Component {
  ENG_COMPONENT(WeaponController)

 public:
  static constexpr int32_t kAttackSpeedCode = 25;
  static constexpr int32_t kExplodeRangeCode = 66;
  static constexpr int32_t kReloadReductionCode = 67;
  static constexpr float kGigantExtraRange = 5;
  static constexpr float kShotTextSize = 1.3f;
  // Where the shot words show, from the controller.
  static constexpr eng::Vector3 kShotTextOffset{0, 0, 17};
  // A reload this short or shorter shows the shot interval on the reload image.
  static constexpr float kNoReload = 0.1f;

  WeaponController();
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::gradeWeaponObjects, &Self::trFire, &Self::reloadImage);
  }

  // The player whose abilities scale the figures (null without a squad: neutral values).
  static JUnit* Player();
  // Not stopped, and the reload, shot interval and fire delay all done.
  bool IsCanAttack() const;

  // Hides the shown object and shows the one of the kind and grade; a kind or grade without an
  // object logs and shows grade 0 of the first kind (none when there is none).
  void SetLook(WeaponType unitType, int32_t grade);
  // The tag "Character <index>", the effects, damage and magazine on the shown object and here; the
  // explosion range, shot interval and reload scaled by the abilities; the fire delay restarted.
  void SetWeaponSpec(const WeaponEffect& bulletInfo, double attackDamage, int32_t magazineSize,
                     float attackSpeed, float reloadTime, float explodeRange, float fireDelay,
                     int32_t characterIndex);
  // Both chances in percent.
  void SetWeaponExtra(float doubleShotChance, float gigantShotChance);
  // Ticks the reload and shot interval, the fire delay unless held, then redraws the reload image.
  void UpdateState(float step, bool holdFireDelay);
  // Ready at once (only while the controller is active in the scene).
  void SetReady();
  // Turns the shown object toward the unit about its parent's up axis.
  void TargetEnemy(JUnit* unit);
  // One shot (with a possible double shot), the magazine counted, the countdowns restarted.
  virtual void Fire(JUnit* target);

  std::vector<eng::Ref<WeaponObjects>> gradeWeaponObjects;
  eng::Ref<WeaponObject> selectWeaponObject;
  eng::Ref<eng::Transform> trFire;
  double attackDamage = 1;
  float explodeRange = 1;
  float doubleShotChance = 0;
  float gigantShotChance = 0;
  CooldownTimer attackTimer{1};
  CooldownTimer reloadTimer{1};
  CooldownTimer fireDelayTimer{1};
  eng::Ref<eng::Image> reloadImage;
  bool IsStop = false;
  int32_t magazineSize = 0;
  int32_t shotCount = 0;
  eng::Ref<JUnit> target;

 protected:
  void SetAttackSpeed(float attackSpeed);
  void SetReloadTime(float reloadTime);
  void SetExplodeRange(float range);
  // One shot with its own gigant roll.
  virtual void Shoot(JUnit* shot_target);
  // The second shot of a double shot, after the seconds, at the target stored then.
  eng::Task<> FireAfter(float seconds);
  void UpdateReloadImage();
  // "Double Shot!!!" / "Gigant Shot!!!" above the controller with the kind's gradient.
  void ShowShotText(const std::string& text, int32_t kind);
  static double AbilityValue(int32_t code, double fallback);
};

}  // namespace game
