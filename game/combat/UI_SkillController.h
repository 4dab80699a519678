#pragma once
// The skill bar of the in-run screen: one record per skill (the step that opens it, its cooldown, its
// active time and the actions that start and stop it), handed to the buttons by index, and the
// buttons' timers moved on every physics step.
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/Btn_Skill.h"
#include "game/data/units/SkillSlotData.h"

namespace game {

class UI_SkillController : public eng::Component {
  ENG_COMPONENT(UI_SkillController)

 public:
  UI_SkillController() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::btn_Skills); }

  std::vector<SkillSlotData> skillDatas;
  std::vector<eng::Ref<Btn_Skill>> btn_Skills;

  // The four records of the bar, their actions bound to the game manager's skills as they run.
  static std::vector<SkillSlotData> BuildSkillDatas();

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
