#pragma once
// Hides its object `time` seconds of game time after each showing. Hiding it earlier drops the
// pending wait; showing it again starts a fresh one.
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace game {

class JTools_AutoDisable : public eng::Component {
  ENG_COMPONENT(JTools_AutoDisable)

 public:
  static constexpr const char* kRoutine = "DisableAfter";

  float time = 1;

  void OnEnable() override;

 private:
  eng::Task<> DisableAfter();
};

}  // namespace game
