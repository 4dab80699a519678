/*
 * Counts uses of one skill button through the button's own event, from Begin to End. The guide
 * only points at the button; progress comes from OnSkillUsed, so a use made without the guide
 * counts as well. GetSkillButton searches the bar afresh for every caller.
 */
#include "game/tutorial/quests/Quest_UseSkill.h"

#include "game/combat/Btn_Skill.h"
#include "game/combat/UI_SkillController.h"
#include "game/tutorial/quests/MiningQuestGuide.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Manager.h"

namespace game {

Quest_UseSkill::Quest_UseSkill(QuestParams params)
    : GuideQuestStep(std::move(params.title), 1, params.reward), skillIndex(params.index) {}

Btn_Skill* Quest_UseSkill::GetSkillButton() const {
  UI_Manager* ui = MiningQuestGuide::Screens();
  game::UI_Controller* run = ui ? ui->UI_Controller.Get() : nullptr;
  auto* bar = run ? dynamic_cast<UI_SkillController*>(run->UI_SkillController.Get()) : nullptr;
  // With 4 buttons the indexes 0 to 3 are valid; -1 and 4 give null.
  if (!bar || skillIndex < 0 || skillIndex >= static_cast<int32_t>(bar->btn_Skills.size())) return nullptr;
  return bar->btn_Skills[static_cast<size_t>(skillIndex)].Get();
}

std::string Quest_UseSkill::GetDescription() const {
  const Btn_Skill* button = GetSkillButton();
  // Without a button or its label the description is the suffix alone.
  const std::string name = button && button->textName ? button->textName->text() : std::string();
  return name + kDescriptionSuffix;
}

void Quest_UseSkill::Begin() {
  Btn_Skill* button = GetSkillButton();
  if (button) {
    listening_ += button->onActiveSkill.Subscribe(eng::Bind<&Quest_UseSkill::OnSkillUsed>(this));
    button->UpdateSecond(kHeadStartSeconds);
  }
  // Zeroed after the timers have moved, so a use reported during UpdateSecond would not count, nor
  // does one left from an earlier Begin.
  count = 0;
}

void Quest_UseSkill::End() { listening_.Clear(); }

void Quest_UseSkill::OnSkillUsed() {
  ++count;
  UpdateUI();
}

GuideQuestStep::Guide Quest_UseSkill::RunGuide() {
  Btn_Skill* button = GetSkillButton();
  co_await PointAt(button ? button->btn_Skill.Get() : nullptr);
  // Redraws the quest after the press without changing the count.
  Refresh();
}

}  // namespace game
