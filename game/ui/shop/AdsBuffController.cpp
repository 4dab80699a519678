/*
 * Feeds the seconds of the game clock to three buff slots and stores their remaining times. Awake
 * gives the slots their definitions before registering for saves, so the slots are set up by the
 * time this object is known to the registry. OnEnable then chooses between the clock and the state
 * without advertisements, and OnSecond can still change over to the latter while the row is in
 * use. Slot order is shared by the definitions, the buttons and the saved text.
 */
#include "game/ui/shop/AdsBuffController.h"

#include <algorithm>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JAds.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/SaveManager.h"

namespace game {

namespace {

// Serves by its address alone: together with the slot pointer it forms the key of the button's
// listener.
constexpr char kOpenSlotTag = 0;

bool IsFreeAds() {
  const JAds* ads = JAds::Find();
  return ads && ads->isFreeAds;
}

// Builds the sentence from the same number that becomes the buff's value, so the two cannot
// differ: 5 with the coin prefix gives "코인획득이 5배가 됩니다".
AdBuffInfo Buff(int32_t kind, const char* name, const char* prefix, double value) {
  return AdBuffInfo(kind, name, prefix + eng::Format("{0}", value) + "배가 됩니다", value);
}

}  // namespace

std::array<AdBuffInfo, AdsBuffController::kSlotCount> AdsBuffController::Definitions() {
  // Saved times carry no kind, just a position, so a new order here would hand stored times to
  // other buffs.
  return {Buff(72, "이동속도 증가", "이동속도가 ", 2), Buff(71, "코인획득 증가", "코인획득이 ", 5),
          Buff(70, "공격력 증가", "공격력이 ", 5)};
}

void AdsBuffController::Awake() {
  // A repeated call must not initialise the slots or register with the save registry again.
  if (created_) return;
  created_ = true;
  const auto definitions = Definitions();
  for (int32_t j = 0; j < kSlotCount; ++j) {
    Slot_AdsBuff* slot = slots[static_cast<size_t>(j)].Get();
    if (!slot) continue;
    if (slot->btn)
      slot->btn->onClick.AddListener(eng::Action(
          eng::CallbackKey{slot, &kOpenSlotTag}, [this, j] { OpenSlot(j); }, eng::CallbackOwner::Of(this)));
    slot->InitData(definitions[static_cast<size_t>(j)]);
  }
  SaveManager::Instance().registry.Register(this);
}

void AdsBuffController::OnEnable() {
  if (Panel_InfoAdsBuff) NumberFormat::SetActiveIfChanged(&Panel_InfoAdsBuff->gameObject(), false);
  if (IsFreeAds()) {
    ApplyFreeAds();
  } else if (JTimeManager* time = JTimeManager::Find()) {
    ticking_ += time->onEventSecond.Subscribe(eng::Bind<&AdsBuffController::OnSecond>(this));
  }
}

void AdsBuffController::OpenSlot(int32_t index) {
  if (index < 0 || index >= kSlotCount || !Panel_InfoAdsBuff) return;
  Panel_InfoAdsBuff->OpenPanel(slots[static_cast<size_t>(index)].Get());
}

void AdsBuffController::OnSecond() {
  if (IsFreeAds()) {
    ApplyFreeAds();
    return;
  }
  for (const auto& slot : slots)
    if (slot) slot->UpdateSecond();
}

void AdsBuffController::ApplyFreeAds() {
  for (const auto& slot : slots)
    if (slot) slot->AddTime(0);
  if (JCoroutineManager* routines = JCoroutineManager::Find()) {
    // ApplyFreeAds can be running inside OnSecond, that is, inside the very event being left, so
    // the subscription is cleared after the frame. Without a task manager it is cleared on the
    // spot.
    routines->AddOnEventAfterFrame(eng::Bind<&AdsBuffController::StopTicking>(this));
  } else {
    StopTicking();
  }
}

void AdsBuffController::StopTicking() { ticking_.Clear(); }

void AdsBuffController::SaveData() {
  std::vector<std::string> times;
  // A missing slot writes "0" to keep the later entries in their positions.
  for (const auto& slot : slots) times.push_back(slot ? slot->SaveTime() : "0");
  SaveManager::Instance().registry.SetText(kSaveKey, TextUtil::JoinList(times));
}

void AdsBuffController::LoadData() {
  const auto entries = TextUtil::ParseList(SaveManager::Instance().registry.GetText(kSaveKey));
  // Every buff starts off; the readable entries of the first three put their time back.
  for (const auto& slot : slots)
    if (slot) slot->ResetBuff();
  if (!entries) return;
  const size_t count = std::min(entries->size(), slots.size());
  // AddTime builds on the reset above, so loading replaces the times instead of adding to them.
  // From "{7200,x,30000}" the first slot gets 7200, the second stays off and the third gets 28800.
  for (size_t i = 0; i < count; ++i) {
    const auto seconds = eng::ParseInt32((*entries)[i]);
    if (!seconds || !slots[i]) continue;
    slots[i]->AddTime(std::clamp(*seconds, 0, Slot_AdsBuff::MaxTime));
  }
}

}  // namespace game
