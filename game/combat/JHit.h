#pragma once
// The hit objects (bullets, rockets, blasts) of the combat world: taken from the hit pool, configured
// through chained setters and armed with Activate. A hit deals no damage itself: it judges each
// contact (not the attacker, not a dead or excepted unit), reports an accepted one through its on-hit
// callback, counts its lives down and ends itself with DeActivate. Its lifetime timer runs on the hit
// itself, so hiding the hit cancels it.
//
// The world-wide switch IsBlockDamage stops every damage callback while it is on; it is per world and
// off at the start. The hits never read it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/render/Renderer.h"
#include "engine/task/Task.h"
#include "game/core/JObject.h"
#include "game/data/units/HitInfo.h"

namespace game {

class JUnit;

class JHit : public JObject {
 public:
  using JUnitList = std::vector<eng::Ref<JUnit>>;
  using HitAction = eng::Callback<JHit*>;

  // The abstract base's name (the hit pool's parking object).
  static constexpr std::string_view StaticTypeName() { return "JHit"; }

  JHit() = default;
  // A copy has the configuration, none of the callbacks, targets or the shared exception list.
  static void Fields(eng::FieldList<JHit> f) {
    JObject::Fields(f);
    f(&JHit::SkillCode, &JHit::speed, &JHit::angle, &JHit::life, &JHit::lifeTime, &JHit::deActivateOnNonUnit);
  }

  static bool IsBlockDamage();
  static void SetBlockDamage(bool block);

  JHit& SetSpeed(float value);
  JHit& SetSize(float s);
  JHit& SetAngle(float value);
  // Turns the hit so that its up axis points along v; the zero vector leaves it unrotated.
  JHit& SetRotation(eng::Vector3 v);
  JHit& SetRotation(eng::Vector2 v) { return SetRotation(eng::Vector3{v.x, v.y, 0}); }
  JHit& SetRotation(const eng::Transform& t);
  JHit& SetActionOnActivate(HitAction action);
  JHit& SetActionOnDeActivate(HitAction action);
  JHit& SetActionBeforeAutoReturn(HitAction action, float seconds);
  // Holds the caller's list: hits sharing it see units added later.
  JHit& SetExceptionJUnitList(std::shared_ptr<JUnitList> list);
  JHit& AddExceptionJUnit(JUnit& unit);

  void Activate(JUnit* attacker, eng::Callback<HitInfo> onHit, int32_t life, float lifeTime,
                bool deActivateOnNonUnit);
  void DeActivate();
  void UseLife(int32_t n);
  int32_t Life() const { return life; }
  virtual void Reset();

  const std::shared_ptr<JUnitList>& exceptionJUnitList() const { return exception_junit_list_; }

  eng::Ref<JUnit> Attacker;
  std::string SkillCode;
  eng::Callback<HitInfo> actionOnHit;
  float speed = 1;
  float angle = -1;
  int32_t life = 1;
  float lifeTime = 0;
  bool deActivateOnNonUnit = false;
  HitAction actionOnDeActivate;
  HitAction actionBeforeAutoReturn;
  HitAction actionOnActivate;
  float timeBeforeAutoReturn = 0;

 protected:
  virtual void OnBeforeAutoReturn() {}
  virtual void OnActivated() {}
  virtual void OnDeActivated() {}
  void ProcessHit(const HitInfo& info);

 private:
  eng::Task<> AutoReturnAfter(float t);
  void Run(const HitAction& action, const char* what);
  void RunOnHit(const HitInfo& info);
  // The listener a contact would call now: the running one unless the hit was re-armed meanwhile.
  const eng::Callback<HitInfo>& ArmedOnHit() const;

  std::shared_ptr<JUnitList> exception_junit_list_;
  std::vector<eng::Ref<eng::TrailRenderer>> trails_;
  bool trails_cached_ = false;
  // The on-hit listener while it runs (moved out of actionOnHit), and the arming it belongs to.
  const eng::Callback<HitInfo>* running_on_hit_ = nullptr;
  uint64_t on_hit_generation_ = 0;
  uint64_t running_generation_ = 0;
};

}  // namespace game
