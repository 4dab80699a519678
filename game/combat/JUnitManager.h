#pragma once
// The scene's registry of live units, keyed by JID. Scans run over the units in registration order,
// where a new unit takes the slot of the unit removed most recently. Every scan skips a unit that is
// gone, whose object is not active in the hierarchy or whose health is dead; no scan looks at the
// team. Distances are compared squared: the nearest-unit searches exclude the range itself (the unit
// scanned first wins a tie), the distance lists include it.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class JUnit;

class JUnitManager : public JSingletonBehaviour<JUnitManager> {
  ENG_COMPONENT(JUnitManager)

 public:
  void Start() override;

  // Refused (logged) for a negative team and for a JID already present; the first unit stays.
  void RegistJUnit(JUnit& unit);
  void RemoveUnit(const JUnit& unit);
  JUnit* GetJUnit(int32_t id) const;
  bool CheckSame(const eng::SceneObject* object) const;

  JUnit* GetNearlistJUnit(const JUnit& from, float range, const std::vector<JUnit*>* excluded);
  JUnit* GetNearlistJUnit(const JUnit& from, float range, const JUnit* exclude);
  JUnit* GetNearlistJUnit(eng::Vector3 point, float range, const eng::Transform* exclude);
  // Among the units strictly above the point (greater y), in the x-y plane.
  JUnit* GetNearlistJUnit2D_UP(eng::Vector2 point, float range, const eng::Transform* exclude);
  std::vector<JUnit*> GetUnitDistance(eng::Vector3 point, float range);
  std::vector<JUnit*> GetUnitDistance2D(eng::Vector2 point, float range);

  size_t Count() const { return slot_of_.size(); }

 private:
  struct Slot {
    eng::Ref<JUnit> unit;
    bool used = false;
  };
  template <class Skip, class Distance>
  JUnit* Nearest(float range, const Skip& skip, const Distance& sqrDistance);
  static bool IsValid(JUnit* unit);
  void OnUnitReady(JUnit* unit);

  std::vector<Slot> slots_;
  std::map<int32_t, size_t> slot_of_;
  // Freed slots, the most recent last.
  std::vector<size_t> free_slots_;
};

}  // namespace game
