#pragma once
// Five units of one kind make one unit of the same grade and weapon type one level higher (level 3 is
// the top). The panel inside the unit info panel shows the unit, its five ingredient cells, the
// result, the amount owned and how many combinations it allows, and combines once per press.
// onCombine announces every combination with the number of units made, also those of the unit
// screen's combine-all.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ActionList.h"
#include "game/ui/units/Slot_Unit.h"

namespace game {

class UnitItem;

class UI_UnitCombine : public eng::Component {
  ENG_COMPONENT(UI_UnitCombine)

 public:
  static constexpr int32_t kNeedAmount = 5;
  static constexpr const char* kHaveText = "(보유 : {0}명)";
  static constexpr const char* kMaxText = "({0}회 승급)";

  std::vector<eng::Ref<Slot_Unit>> slot_UnitIngridient;
  eng::Ref<Slot_Unit> slot_UnitNext;
  eng::Ref<eng::TextBase> textHaveAmount;
  eng::Ref<eng::TextBase> textMaxAmount;
  eng::Ref<eng::Button> btnCombine;
  // Runs the unit screen's combine-all.
  eng::Ref<eng::Button> btnCombine_All;
  eng::Ref<eng::SceneObject> deco_locked;
  UnitItem* unit = nullptr;

  // The number of units made by each combination. One per world.
  static ListenerEvent<int32_t>& onCombine();
  // The unit one level higher of the same grade and weapon type; null for none, for level 3 and for a
  // unit whose next level is itself (the player's own unit).
  static UnitItem* GetNextUnit(const UnitItem* unit);

  // Once guide step 61 is reached: shows the panel for the unit; before, hides it.
  void OpenPanel(UnitItem* value);
  void UpdateUI();
  void CombineOnce();
  void CombineAll();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& slot : slot_UnitIngridient) v(slot);
    v(slot_UnitNext);
    v(textHaveAmount);
    v(textMaxAmount);
    v(btnCombine);
    v(btnCombine_All);
    v(deco_locked);
  }
};

}  // namespace game
