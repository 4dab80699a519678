/*
 * Keeps units in reusable slots, with a map from JID to slot index for direct lookup. Registration
 * and removal must change the slot, the map and the free list together. The nearest-unit searches
 * share one scan and differ only in the skip and distance functions they hand it, while the
 * distance lists walk the slots themselves. Slots hold references that can turn null, so each
 * reader tests the unit before using it.
 */
#include "game/combat/JUnitManager.h"


#include "engine/core/Log.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"
#include "game/data/core/GameEvents.h"

namespace game {

void JUnitManager::Start() {
  GameEvents::Get().onUnitReady.AddListener(eng::Callback<JUnit*>::Bind<&JUnitManager::OnUnitReady>(this));
}

void JUnitManager::OnUnitReady(JUnit* unit) { ComponentPool<JUnit>::Instance().ReturnObject(unit); }

void JUnitManager::RegistJUnit(JUnit& unit) {
  if (unit.Team < 0) {
    eng::Log::Error("등록예외 " + unit.ToString());
    return;
  }
  // An entry whose unit is gone does not block its JID, which can then be registered again.
  if (auto it = slot_of_.find(unit.JID); it != slot_of_.end() && slots_[it->second].unit) {
    eng::Log::Error("이미 등록된 ID 입니다 " + unit.ToString());
    return;
  }
  size_t slot;
  if (!free_slots_.empty()) {
    // The last freed slot is reused first: after removing slots 0 and then 2, the next unit takes
    // 2 and the one after it 0.
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = slots_.size();
    slots_.emplace_back();
  }
  slots_[slot].unit = &unit;
  slots_[slot].used = true;
  slot_of_[unit.JID] = slot;
}

void JUnitManager::RemoveUnit(const JUnit& unit) {
  auto it = slot_of_.find(unit.JID);
  if (it == slot_of_.end()) return;
  JUnit* held = slots_[it->second].unit.Get();
  // A refused duplicate shares its JID with the registered unit. If units A and B both have JID 5
  // and B was refused, B's destruction finds A here and must leave A's entry alone.
  if (held && held != &unit) return;
  slots_[it->second] = Slot{};
  free_slots_.push_back(it->second);
  // Erased last, because the lines above still read the slot index through this iterator.
  slot_of_.erase(it);
}

JUnit* JUnitManager::GetJUnit(int32_t id) const {
  auto it = slot_of_.find(id);
  return it == slot_of_.end() ? nullptr : slots_[it->second].unit.Get();
}

bool JUnitManager::CheckSame(const eng::SceneObject* object) const {
  if (!object) return false;
  // IsValid is not asked, so inactive and dead units also count as registered.
  for (const Slot& s : slots_)
    if (JUnit* u = s.unit.Get(); u && &u->gameObject() == object) return true;
  return false;
}

bool JUnitManager::IsValid(JUnit* unit) {
  // The null test must come first, as the other tests dereference the unit. HP() may create the
  // gauge on this call, which is why the pointer is not const.
  return unit && !unit->IsDestroying() && unit->gameObject().activeInHierarchy() && !unit->HP().isDead();
}

// Skip runs only on units that passed IsValid, so the callers' functions need no null or life
// tests of their own.
template <class Skip, class Distance>
JUnit* JUnitManager::Nearest(float range, const Skip& skip, const Distance& sqrDistance) {
  JUnit* best = nullptr;
  float bound = range * range;
  for (const Slot& s : slots_) {
    JUnit* unit = s.unit.Get();
    if (!s.used || !IsValid(unit) || skip(*unit)) continue;
    const float d = sqrDistance(*unit);
    // The bound shrinks to the best squared distance so far. With range 10, a unit at exactly 10
    // fails 100 < 100; of two units at 8, the second fails 64 < 64 and the first stays.
    if (d < bound) {
      best = unit;
      bound = d;
    }
  }
  return best;
}

JUnit* JUnitManager::GetNearlistJUnit(const JUnit& from, float range, const std::vector<JUnit*>* excluded) {
  const eng::Vector3 origin = from.transform().position();
  return Nearest(
      range,
      [&](const JUnit& u) {
        // The searching unit is recognised by JID, but the excluded list is compared by address,
        // so its entries are never dereferenced.
        if (u.JID == from.JID) return true;
        if (!excluded) return false;
        for (const JUnit* e : *excluded)
          if (e == &u) return true;
        return false;
      },
      [&](const JUnit& u) { return (u.transform().position() - origin).SqrMagnitude(); });
}

JUnit* JUnitManager::GetNearlistJUnit(const JUnit& from, float range, const JUnit* exclude) {
  const eng::Vector3 origin = from.transform().position();
  return Nearest(
      range, [&](const JUnit& u) { return u.JID == from.JID || (exclude && u.JID == exclude->JID); },
      [&](const JUnit& u) { return (u.transform().position() - origin).SqrMagnitude(); });
}

JUnit* JUnitManager::GetNearlistJUnit(eng::Vector3 point, float range, const eng::Transform* exclude) {
  // A null exclude matches no unit, since a transform's address is never null.
  return Nearest(
      range, [&](const JUnit& u) { return &u.transform() == exclude; },
      [&](const JUnit& u) { return (u.transform().position() - point).SqrMagnitude(); });
}

JUnit* JUnitManager::GetNearlistJUnit2D_UP(eng::Vector2 point, float range, const eng::Transform* exclude) {
  return Nearest(
      range, [&](const JUnit& u) { return &u.transform() == exclude || u.transform().position().y <= point.y; },
      [&](const JUnit& u) {
        const eng::Vector3 p = u.transform().position();
        const float dx = p.x - point.x, dy = p.y - point.y;
        return dx * dx + dy * dy;
      });
}

std::vector<JUnit*> JUnitManager::GetUnitDistance(eng::Vector3 point, float range) {
  std::vector<JUnit*> found;
  const float bound = range * range;
  for (const Slot& s : slots_) {
    JUnit* unit = s.unit.Get();
    // The closed bound takes in a unit exactly at the range, 9 <= 9 for range 3. Results come in
    // slot order, not sorted by distance.
    if (s.used && IsValid(unit) && (unit->transform().position() - point).SqrMagnitude() <= bound)
      found.push_back(unit);
  }
  return found;
}

std::vector<JUnit*> JUnitManager::GetUnitDistance2D(eng::Vector2 point, float range) {
  std::vector<JUnit*> found;
  const float bound = range * range;
  for (const Slot& s : slots_) {
    JUnit* unit = s.unit.Get();
    if (!s.used || !IsValid(unit)) continue;
    const eng::Vector3 p = unit->transform().position();
    const float dx = p.x - point.x, dy = p.y - point.y;
    if (dx * dx + dy * dy <= bound) found.push_back(unit);
  }
  return found;
}

}  // namespace game
