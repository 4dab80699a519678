/*
 * Damage events add to running totals and to the bucket of the current tick; a timed routine
 * closes that bucket, takes the oldest one off the totals and rewrites the text. Keeping totals
 * beside the buckets saves adding up the whole window on each tick.
 */
#include "game/ui/JCore_UI_DPS.h"

#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/combat/PlayerController.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameEvents.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"

namespace game {

namespace {
// The game manager's player; null without one.
const JUnit* PlayerUnit() {
  GameManager* manager = GameManager::Find();
  return manager ? manager->Player.Get() : nullptr;
}
}  // namespace

void JCore_UI_DPS::OnEnable() {
  damage_ +=
      GameEvents::Get().onDamage.Subscribe(eng::Callback<DamageData>::Bind<&JCore_UI_DPS::OnDamage>(this));
  world().Tasks().Start(this, TickRoutine());
}

void JCore_UI_DPS::OnDisable() {
  damage_.Clear();
  damage_dic_.clear();
  buckets_.clear();
}

void JCore_UI_DPS::ResetDPS() {
  damage_dic_.clear();
  buckets_.clear();
  current_bucket_.clear();
}

void JCore_UI_DPS::OnDamage(DamageData damage) {
  const JUnit* player = PlayerUnit();
  if (!player || damage.attacker != player) return;
  // Both maps must get the same amount, since Tick later subtracts the bucket from the total.
  current_bucket_[damage.tag] += damage.value;
  damage_dic_[damage.tag] += damage.value;
}

void JCore_UI_DPS::Tick() {
  buckets_.push_back(std::move(current_bucket_));
  // A moved-from map has no guaranteed content, so it is set to empty explicitly.
  current_bucket_ = {};
  // With averageSec at 10 the limit is 300, so the 301st bucket pushes out the first.
  if (buckets_.size() > static_cast<size_t>(averageSec * kTicksPerSecond)) {
    for (const auto& [name, value] : buckets_.front()) damage_dic_[name] -= value;
    buckets_.pop_front();
  }
  if (text) text->SetText(BuildText());
}

// Totals of 300 and 100 over 10 seconds give rates of 30 and 10 and shares of 75% and 25%. A
// source whose damage has left the window keeps its line.
std::string JCore_UI_DPS::BuildText() const {
  double sum = 0;
  for (const auto& entry : damage_dic_) sum += entry.second;
  std::string out;
  for (const auto& [name, value] : damage_dic_) {
    // With every window total back at 0 there is nothing to share out.
    const double share = sum == 0 ? 0 : value * 100 / sum;
    out += name + " : " + NumberFormat::FormatShort(value / averageSec) + " (" +
           eng::Format("{0:0.##}", share) + "%)\n";
  }
  return out;
}

eng::Task<> JCore_UI_DPS::TickRoutine() {
  while (true) {
    co_await WaitCache::Instance().WaitSeconds(kTickSeconds);
    Tick();
  }
}

}  // namespace game
