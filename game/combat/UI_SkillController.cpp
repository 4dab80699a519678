/*
 * Connects the skill bar to the skills. Awake builds the slot data, binds each slot's two
 * callbacks to a skill and hands the data to the buttons; FixedUpdate then advances the buttons by
 * the fixed time step.
 */
#include "game/combat/UI_SkillController.h"

#include "game/combat/Skills.h"
#include "game/managers/GameManager.h"

namespace game {

namespace {

Skills* GameSkills() {
  GameManager* manager = GameManager::Find();
  return manager ? manager->Skills.Get() : nullptr;
}

// The skill of the holder's field, read when the action runs, so that a holder made after the bar
// (or replaced) is the one started.
template <class SkillT>
void BindSkill(SkillSlotData& data, eng::Ref<SkillT> Skills::*field) {
  // Captures just the pointer to the member, so a missing manager, holder or skill makes the call
  // do nothing.
  data.onActivate = [field] {
    if (Skills* skills = GameSkills())
      if (SkillT* skill = (skills->*field).Get()) skill->ActiveSkill();
  };
  data.onDeactivate = [field] {
    if (Skills* skills = GameSkills())
      if (SkillT* skill = (skills->*field).Get()) skill->DeActiveSkill();
  };
}

}  // namespace

std::vector<SkillSlotData> UI_SkillController::BuildSkillDatas() {
  const auto bar = SkillSlotData::SkillBar();
  std::vector<SkillSlotData> datas(bar.begin(), bar.end());
  // Slots are bound by position, so the bar needs at least four entries in this same order.
  BindSkill(datas[0], &Skills::Skill_Machinegun);
  BindSkill(datas[1], &Skills::Skill_ShotGun);
  BindSkill(datas[2], &Skills::Skill_Desperado);
  BindSkill(datas[3], &Skills::Skill_AirStrike);
  return datas;
}

void UI_SkillController::Awake() {
  skillDatas = BuildSkillDatas();
  // Stops at the shorter list; buttons beyond the data get no InitData.
  for (size_t i = 0; i < btn_Skills.size() && i < skillDatas.size(); ++i)
    if (Btn_Skill* button = btn_Skills[i].Get()) button->InitData(skillDatas[i]);
}

void UI_SkillController::FixedUpdate() {
  const float step = world().Clock().fixedDeltaTime();
  for (auto& button : btn_Skills)
    if (Btn_Skill* b = button.Get()) b->UpdateSecond(step);
}

}  // namespace game
