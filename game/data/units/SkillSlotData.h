#pragma once
// One active skill of the skill bar: the tutorial step that opens it, its base cooldown, how long it
// stays active, and the actions that start and end it (set by whoever owns the skills).
#include <array>
#include <cstdint>

#include "engine/event/Callback.h"

namespace game {

struct SkillSlotData {
  SkillSlotData(int32_t unlock_step_id_, float cooldown_, float active_duration_)
      : unlockStepId(unlock_step_id_), cooldown(cooldown_), activeDuration(active_duration_) {}

  // The four slots of the bar in button order: machine gun, shotgun, desperado, air strike.
  static std::array<SkillSlotData, 4> SkillBar() {
    return {SkillSlotData(20, 13, 2), SkillSlotData(21, 15, 3.5f), SkillSlotData(22, 20, 2.5f),
            SkillSlotData(23, 30, 5)};
  }

  int32_t unlockStepId;
  float cooldown;
  float activeDuration;
  eng::Action onActivate;
  eng::Action onDeactivate;
};

}  // namespace game
