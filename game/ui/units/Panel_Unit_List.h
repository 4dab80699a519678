#pragma once
// The list of every unit kind the player can own: a header per grade (S, A, B, C, D) over one row per
// weapon type, each row one cell per level. A cell opens the unit info panel. Amount changes are
// gathered and redrawn once after the frame; the layout is measured again whenever the rows change
// while the list is shown.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/ui/units/Bundle_Slot_Unit.h"
#include "game/ui/units/UI_UnitInfo.h"

namespace game {

class Panel_Unit_List : public eng::Component {
  ENG_COMPONENT(Panel_Unit_List)

 public:
  eng::Ref<eng::TextBase> textGrade_S;
  eng::Ref<eng::TextBase> textGrade_A;
  eng::Ref<eng::TextBase> textGrade_B;
  eng::Ref<eng::TextBase> textGrade_C;
  eng::Ref<eng::TextBase> textGrade_D;
  // One row per weapon type, in the unit manager's weapon type order.
  std::vector<eng::Ref<Bundle_Slot_Unit>> bundleGrade_S;
  std::vector<eng::Ref<Bundle_Slot_Unit>> bundleGrade_A;
  std::vector<eng::Ref<Bundle_Slot_Unit>> bundleGrade_B;
  std::vector<eng::Ref<Bundle_Slot_Unit>> bundleGrade_C;
  std::vector<eng::Ref<Bundle_Slot_Unit>> bundleGrade_D;
  eng::Ref<eng::ContentSizeFitter> contentSizeFitter;
  eng::Ref<game::UI_UnitInfo> UI_UnitInfo;
  std::map<eng::SceneObject*, std::vector<Bundle_Slot_Unit*>> bundlesByHeader;
  std::map<int32_t, Slot_Unit*> slotsByUnitId;
  std::set<Slot_Unit*> pendingSlots;

  // Every header and row shown, then the layout measured again.
  void UpdateUI();
  // The level-up effect of the unit's cell, when the list has one.
  void ActiveEffect(int32_t unitId);
  void OnUnitAmountChanged(int32_t unitId);
  void RefreshPendingSlots();
  // Runs once, as soon as the player's units exist (at creation or at the first showing).
  void SetUpList();
  bool IsSetUp() const { return set_up_; }
  // Layout refreshes started so far.
  int layoutRefreshes() const { return layout_refreshes_; }

  void Awake() override;
  void OnEnable() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void RegisterSlot(Slot_Unit& cell);
  void OnSlotClick(JUI_SlotDisplay* cell);
  eng::Task<> RefreshLayout();

  bool set_up_ = false;
  int layout_refreshes_ = 0;
  // RefreshPendingSlots waits in the after-frame queue: a later change only joins the pending slots.
  bool refresh_queued_ = false;
};

}  // namespace game
