/*
 * Turns a slot click into a picked floor and a confirmed move into a new run on that floor.
 * SelectFloor stores the pick in selectedFloor and tells the slots, OnClickMove asks for
 * confirmation, and MoveFloor, called from the popup, does the move. The floor being played is
 * read afresh at each step, because it can change between the pick and the confirmation.
 */
#include "game/ui/floor/UI_Floor.h"

#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/progression/RebornLinks.h"
#include "game/progression/UI_RebornCheck.h"
#include "game/ui/CorePopups.h"

namespace game {

int32_t UI_Floor::CurrentFloor() {
  const MoveAmountController* depth = PlayerLinks::Depth();
  return depth ? depth->GetFloor() : 1;
}

void UI_Floor::Awake() {
  // Slots count from 0 and floors from 1: slots[0] gets floor 1, slots[69] floor 70. An empty
  // entry is passed over without shifting the others.
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i])
      slots[i]->SetSlot(eng::Callback<int32_t>::Bind<&UI_Floor::SelectFloor>(this),
                        static_cast<int32_t>(i) + 1);
  if (btnMove) btnMove->onClick.AddListener(eng::Bind<&UI_Floor::OnClickMove>(this));
  // While floor 1 is being played this returns at once and selectedFloor keeps the value it had.
  SelectFloor(1);
}

void UI_Floor::OnEnable() {
  for (auto& slot : slots)
    if (slot) slot->UpdateUI();
}

void UI_Floor::SelectFloor(int32_t floor) {
  if (floor == CurrentFloor() || !Slot_Floor::IsOpen(floor)) return;
  selectedFloor = floor;
  for (auto& slot : slots)
    if (slot) slot->SetEffect(floor);
}

void UI_Floor::OnClickMove() {
  if (CurrentFloor() == selectedFloor) {
    JCore_UI::ShowNotice(kPlayingNotice, eng::LogLevel::Info);
    return;
  }
  if (!Slot_Floor::IsOpen(selectedFloor)) return;
  JCore_UI* core = JCore_UI::Find();
  if (!core || !core->JCore_UI_Confirm) return;
  core->JCore_UI_Confirm->OpenConfirm(eng::Bind<&UI_Floor::MoveFloor>(this),
                                      eng::Format(kMoveText, selectedFloor), nullptr, false);
}

void UI_Floor::MoveFloor() {
  if (CurrentFloor() == selectedFloor) {
    JCore_UI::ShowNotice(kPlayingNotice, eng::LogLevel::Info);
    return;
  }
  if (!Slot_Floor::IsOpen(selectedFloor)) return;
  // Reborn runs while the depth controller still holds the floor being left; the picked floor is
  // set only after it.
  gameObject().SetActive(false);
  if (UI_RebornCheck* check = RebornLinks::RebornCheck()) check->Reborn(RebornLinks::FreeAds());
  if (MoveAmountController* depth = PlayerLinks::Depth()) depth->SetFloor(selectedFloor);
}

}  // namespace game
