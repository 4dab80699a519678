#pragma once
// Guide quest "{skill name} 스킬을 사용하세요": one use of a skill of the skill bar, counted from the
// moment the quest becomes current. When it begins the skill's timers move 60 seconds on, so a skill
// that was almost ready can be used at once. Without that button on the bar the quest reads 0 and
// hears nothing. The count is not saved.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Btn_Skill;

class Quest_UseSkill : public GuideQuestStep {
 public:
  static constexpr const char* kDescriptionSuffix = " 스킬을 사용하세요";
  static constexpr float kHeadStartSeconds = 60;

  // title: the quest's name ("가이드 퀘스트 " + place). index: the index of the skill button on the
  // in-run skill bar. reward: paid at the claim. The target is always 1.
  explicit Quest_UseSkill(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return count; }
  std::string GetDescription() const override;
  Guide RunGuide() override;

  // The skill bar's button at skillIndex, or null.
  Btn_Skill* GetSkillButton() const;

  int32_t skillIndex;
  int32_t count = 0;

 private:
  void OnSkillUsed();
  void Refresh() { UpdateUI(); }

  eng::Subscriptions listening_;  // the skill button, from Begin to End
};

}  // namespace game
