/*
 * Builds the unit list by grade and keeps its amounts current. SetUpList fills the rows once and
 * records each cell under its unit code; count changes then find their cell through that map,
 * gather in pendingSlots and are drawn together in one later refresh. UpdateUI shows the rows and
 * restarts the layout through RefreshLayout.
 */
#include "game/ui/units/Panel_Unit_List.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/WaitCache.h"
#include "game/data/units/UnitManager.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

void Panel_Unit_List::VisitRefs(eng::RefVisitor& v) {
  v(textGrade_S);
  v(textGrade_A);
  v(textGrade_B);
  v(textGrade_C);
  v(textGrade_D);
  for (auto* rows : {&bundleGrade_S, &bundleGrade_A, &bundleGrade_B, &bundleGrade_C, &bundleGrade_D})
    for (auto& row : *rows) v(row);
  v(contentSizeFitter);
  v(UI_UnitInfo);
}

void Panel_Unit_List::Awake() { SetUpList(); }

void Panel_Unit_List::OnEnable() {
  SetUpList();
  UpdateUI();
}

void Panel_Unit_List::SetUpList() {
  // Awake and each OnEnable call this. The flag is set only once the units are available, and from
  // then on it prevents a second registration of the cells and of the count listener.
  if (set_up_) return;
  UnitManager* units = UnitScreenLinks::Units();
  if (!units) return;
  set_up_ = true;
  // Grades D (0) to S (4).
  const std::pair<eng::TextBase*, std::vector<eng::Ref<Bundle_Slot_Unit>>*> grades[] = {
      {textGrade_D.Get(), &bundleGrade_D},
      {textGrade_C.Get(), &bundleGrade_C},
      {textGrade_B.Get(), &bundleGrade_B},
      {textGrade_A.Get(), &bundleGrade_A},
      {textGrade_S.Get(), &bundleGrade_S}};
  // The loop index is also the grade passed to SetBundle, so the table above has to stay in
  // ascending grade order.
  for (int32_t grade = 0; grade < 5; ++grade) {
    auto [header, rows] = grades[grade];
    std::vector<Bundle_Slot_Unit*> bundles;
    for (auto& row : *rows)
      if (row) bundles.push_back(row.Get());
    // UpdateUI walks this map, so rows whose header is missing are filled but not shown by it.
    if (header) bundlesByHeader[&header->gameObject()] = bundles;
    // Row i takes weapon type i. The original list is used rather than the filtered one, so an
    // empty entry does not shift the types of the rows after it; rows beyond the last type are not
    // filled.
    for (std::size_t i = 0; i < rows->size() && i < UnitManager::UnitWeaponTypes.size(); ++i) {
      if (!(*rows)[i]) continue;
      (*rows)[i]->SetBundle(*units, grade, UnitManager::UnitWeaponTypes[i],
                            [this](Slot_Unit& cell) { RegisterSlot(cell); });
    }
  }
  UnitItem::countChanged().AddListener(
      eng::Callback<int32_t>::Bind<&Panel_Unit_List::OnUnitAmountChanged>(this));
}

void Panel_Unit_List::RegisterSlot(Slot_Unit& cell) {
  if (!cell.unit) return;
  const int32_t id = cell.unit->GetCode();
  // emplace keeps an existing entry, so the first cell stays registered for the code and a
  // duplicate gets no click handler.
  if (!slotsByUnitId.emplace(id, &cell).second) {
    eng::Log::Error(eng::Format("용병 슬롯 중복 등록 : {0}", id));
    return;
  }
  cell.onClick = eng::Callback<JUI_SlotDisplay*>::Bind<&Panel_Unit_List::OnSlotClick>(this);
}

void Panel_Unit_List::OnSlotClick(JUI_SlotDisplay* cell) {
  auto* unit_cell = dynamic_cast<Slot_Unit*>(cell);
  if (UI_UnitInfo && unit_cell && unit_cell->unit) UI_UnitInfo->OpenPanel(unit_cell->unit);
}

void Panel_Unit_List::UpdateUI() {
  for (auto& [header, rows] : bundlesByHeader) {
    header->SetActive(true);
    for (Bundle_Slot_Unit* row : rows) row->gameObject().SetActive(true);
  }
  // While the list is hidden the layout is left alone; OnEnable calls UpdateUI again when it is
  // shown.
  if (!gameObject().activeInHierarchy()) return;
  ++layout_refreshes_;
  world().Tasks().Start(this, RefreshLayout(), eng::TaskKey{std::string("RefreshLayout")});
}

eng::Task<> Panel_Unit_List::RefreshLayout() {
  // The fitter is off for the rest of the frame and comes back on after the rows have been
  // activated.
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
  const eng::Wait& end_of_frame = WaitCache::Instance().EndOfFrame();
  co_await end_of_frame;
  if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
}

void Panel_Unit_List::ActiveEffect(int32_t unitId) {
  auto it = slotsByUnitId.find(unitId);
  if (it != slotsByUnitId.end()) it->second->ActiveEffectLevelUp();
}

void Panel_Unit_List::OnUnitAmountChanged(int32_t unitId) {
  auto it = slotsByUnitId.find(unitId);
  if (it == slotsByUnitId.end()) return;
  pendingSlots.insert(it->second);
  // One queued refresh serves all changes until it runs: a squad swap that alters two counts adds
  // both cells but queues once.
  if (refresh_queued_) return;
  if (JCoroutineManager* tasks = JCoroutineManager::Instance()) {
    tasks->AddOnEventAfterFrame(eng::Bind<&Panel_Unit_List::RefreshPendingSlots>(this));
    // Set only when the refresh was really queued; without a manager the cell stays pending and
    // the next change tries again.
    refresh_queued_ = true;
  }
}

void Panel_Unit_List::RefreshPendingSlots() {
  refresh_queued_ = false;
  // Amounts are written even while the list is hidden; only the layout depends on it being
  // visible.
  for (Slot_Unit* cell : pendingSlots) cell->UpdateAmount();
  if (gameObject().activeInHierarchy()) UpdateUI();
  pendingSlots.clear();
}

}  // namespace game
