/*
 * Shows one mine floor in a list: its name, best record, lock and markers. SetSlot gives the slot
 * its floor and click callback and binds the floor's record, whose changes then call UpdateUI.
 * SetSlot itself draws only the name, so UpdateUI must follow for the rest.
 */
#include "game/ui/floor/Slot_Floor.h"

#include <string>

#include "game/core/JSoundManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/TextUtil.h"
#include "game/progression/RebornLinks.h"

namespace game {

void Slot_Floor::SetSlot(eng::Callback<int32_t> on_click, int32_t value) {
  on_click_ = std::move(on_click);
  floor = value;
  // SetSlot may be called again for another floor: the listener is added once, and OnClick reads
  // the current callback and floor.
  if (btn && !bound_click_) {
    btn->onClick.AddListener(eng::Bind<&Slot_Floor::OnClick>(this));
    bound_click_ = true;
  }
  if (text_Floor) text_Floor->SetText("광산 " + std::to_string(floor) + "층");
  BindRecord();
}

void Slot_Floor::BindRecord() {
  RecordManager* records = RebornLinks::Record();
  if (!records || floor < 1) return;
  std::shared_ptr<FloorRecord> found = records->GetRecord(floor);
  if (found == record) return;
  // The old record's subscription goes before the record is replaced, so the slot listens to one
  // record at a time.
  record_changed_.Clear();
  record = std::move(found);
  record_changed_ += record->onChanged.Subscribe(eng::Bind<&Slot_Floor::UpdateUI>(this));
}

void Slot_Floor::OnClick() {
  if (on_click_) on_click_(floor);
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(kClickSound, 1);
}

std::string Slot_Floor::RecordText(const FloorRecord* value) {
  if (!value || value->IsEmpty()) return kNoRecordText;
  return NumberFormat::FormatComma(value->depth) + "m (" + TextUtil::ClockText(value->time) + ")";
}

// A floor opens when the one before it is cleared: floor 3 asks for record 2. Floor 1 needs no
// records, while higher floors stay shut without them.
bool Slot_Floor::IsOpen(int32_t value) {
  if (value < 1) return false;
  if (value == 1) return true;
  RecordManager* records = RebornLinks::Record();
  return records && records->GetRecord(value - 1)->IsCleared();
}

void Slot_Floor::UpdateUI() {
  // Tried again on each refresh, in case the records were not there at SetSlot.
  BindRecord();
  if (text_Record) text_Record->SetText(RecordText(record.get()));
  const MoveAmountController* depth = PlayerLinks::Depth();
  if (effectPlaying) effectPlaying->SetActive(depth && depth->GetFloor() == floor);
  if (decoLock) decoLock->SetActive(!IsOpen(floor));
}

void Slot_Floor::SetEffect(int32_t picked) {
  if (effectSelected) effectSelected->SetActive(picked == floor);
}

void Slot_Floor::OnDestroy() { record_changed_.Clear(); }

}  // namespace game
