#pragma once
// A hold-to-repeat button whose event carries a step: 1 at the press, then from 0.7 s an event every
// 0.05 s with a step that grows tenfold every 3 s of holding, up to 10000. The release, disabling the
// component or hiding its object stops it; step keeps its value until the next press.
#include <cstdint>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "game/core/ActionList.h"

namespace game {

class JBtnPressed_Increase : public eng::Component,
                             public eng::IPointerDownHandler,
                             public eng::IPointerUpHandler {
  ENG_COMPONENT(JBtnPressed_Increase)

 public:
  static constexpr float kHoldDelay = 0.7f;
  static constexpr float kRepeatSeconds = 0.05f;
  static constexpr float kGrowSeconds = 3.0f;
  static constexpr int32_t kMaxStep = 10000;

  JBtnPressed_Increase() = default;
  static void Fields(eng::FieldList<Self>) {}

  ListenerEvent<int32_t> onPressed;
  // Sent with each event.
  int32_t step = 1;

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;

 private:
  eng::Task<> HoldRoutine();
  eng::Task<> RepeatRoutine();
  eng::Task<> AccelerateRoutine();

  const eng::Wait* repeat_wait_ = nullptr;
};

}  // namespace game
