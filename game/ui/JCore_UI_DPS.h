#pragma once
// The damage-per-second overlay of the core UI: per damage source, the player's damage over a window
// of the last 300 ticks, divided by the window's ten seconds, and each source's share of the total.
// It hears every key of GameEvents.onDamage while shown; hiding it clears the window.
#include <deque>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "game/data/units/DamageData.h"

namespace game {

class JUnit;

class JCore_UI_DPS : public eng::Component {
  ENG_COMPONENT(JCore_UI_DPS)

 public:
  using DamageMap = std::map<std::string, double>;

  // Seconds between ticks.
  static constexpr float kTickSeconds = 0.032f;
  // Ticks kept per second of the window.
  static constexpr int kTicksPerSecond = 30;

  void VisitRefs(eng::RefVisitor& v) override { v(text); }
  void OnEnable() override;
  void OnDisable() override;

  void ResetDPS();
  // Counted only when the player dealt it.
  void OnDamage(DamageData damage);
  // One tick: the current bucket joins the window, the oldest leaves once there are more than 300,
  // and the text is written.
  void Tick();
  // "name : value/10 (share%)\n" per source in key order; the share is 0 while the sum is 0.
  std::string BuildText() const;

  const DamageMap& damageDic() const { return damage_dic_; }
  size_t BucketCount() const { return buckets_.size(); }

  eng::Ref<eng::TextBase> text;
  int averageSec = 10;

 private:
  eng::Task<> TickRoutine();

  DamageMap damage_dic_;
  std::deque<DamageMap> buckets_;
  DamageMap current_bucket_;
  eng::Subscriptions damage_;
};

}  // namespace game
