#pragma once
// The row of the three advertisement buffs (move speed ×2, coin gain ×5, attack ×5) and its detail
// panel. Once shown it counts every buff down once a second for as long as the game runs (hiding the
// row does not stop it); while advertisements are removed every buff is on at a full bar for good and
// nothing counts down. Time spent while the game is closed is not taken off.
//
// Saved under key 102 as the three times in slot order, "{7200,0,14399}". Reading is strict: an entry
// that is not a whole number is skipped, a time is held within 0..28800, entries past the third are
// ignored, and a text that gives no list (none, "{}") or no readable entry turns every buff off.
#include <array>
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "game/data/items/StatValue.h"
#include "game/data/save/ISaveFile.h"
#include "game/ui/shop/Panel_InfoAdsBuff.h"
#include "game/ui/shop/Slot_AdsBuff.h"

namespace game {

class AdsBuffController : public eng::Component, public ISaveFile {
  ENG_COMPONENT(AdsBuffController)

 public:
  static constexpr int32_t kSaveKey = 102;
  static constexpr int32_t kSlotCount = 3;

  AdsBuffController() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::slots, &Self::Panel_InfoAdsBuff); }

  std::array<eng::Ref<Slot_AdsBuff>, kSlotCount> slots;
  eng::Ref<game::Panel_InfoAdsBuff> Panel_InfoAdsBuff;

  // The three buffs in slot order: option kinds 72, 71, 70 with "이동속도가 2배가 됩니다" and the like.
  static std::array<AdBuffInfo, kSlotCount> Definitions();

  void OnSecond();
  void ApplyFreeAds();
  void StopTicking();
  void OpenSlot(int32_t index);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "AdsBuffController"; }

  void Awake() override;
  void OnEnable() override;

 private:
  bool created_ = false;
  eng::Subscriptions ticking_;
};

}  // namespace game
