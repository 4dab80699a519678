#pragma once
// One floor of the floor list: its caption, the player's best record on it, and markers for the
// floor being played, the picked floor and a floor not yet open. A floor is open when it is floor 1,
// or when the floor above it has been cleared (a record deeper than 9,999 m).
#include <cstdint>
#include <memory>

#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class FloorRecord;

class Slot_Floor : public eng::Component {
  ENG_COMPONENT(Slot_Floor)

 public:
  static constexpr const char* kNoRecordText = "기록 없음";
  static constexpr int32_t kClickSound = 11;

  Slot_Floor() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn, &Self::text_Floor, &Self::text_Record, &Self::effectPlaying, &Self::effectSelected,
      &Self::decoLock);
  }

  eng::Ref<eng::Button> btn;
  eng::Ref<eng::TextBase> text_Floor;
  eng::Ref<eng::TextBase> text_Record;
  eng::Ref<eng::SceneObject> effectPlaying;
  eng::Ref<eng::SceneObject> effectSelected;
  eng::Ref<eng::SceneObject> decoLock;
  int32_t floor = 0;
  std::shared_ptr<FloorRecord> record;

  void SetSlot(eng::Callback<int32_t> on_click, int32_t value);
  void UpdateUI();
  void SetEffect(int32_t picked);
  void OnClick();
  // Floor 1, or a floor whose upper floor is cleared; nothing below 1 is open.
  static bool IsOpen(int32_t value);
  // The record text of a floor record: "기록 없음", or "{depth}m ({time})".
  static std::string RecordText(const FloorRecord* value);

  void OnDestroy() override;

 private:
  // The record of the floor from the squad's record manager once there is one.
  void BindRecord();
  eng::Callback<int32_t> on_click_;
  bool bound_click_ = false;
  eng::Subscriptions record_changed_;
};

}  // namespace game
