#pragma once
// Guide quest "장비 상자를 강화하세요": reach a weapon box level. When it becomes current at box level 1
// or less (complete or not) it points the way in forced mode; a press on the quest panel points the
// same way unforced. The way: the weapon box button, the box level button, then for each option not
// yet done its button and the option's upgrade button (while the bolts last; short of them a notice
// ends the guide), and with all five done and a level-up wait running the timer button and its use
// button, whose press leaves forced mode.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_UpgradeEquipBox : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "장비 상자를 강화하세요";
  static constexpr const char* kNotEnoughBolts =
      "강화에 필요한 볼트가 부족합니다\n장비를 판매하여 볼트를 획득하세요!";
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kTimerDelay = 1.0f;
  // Begin guides by itself up to this box level.
  static constexpr int32_t kGuideUpToLevel = 1;

  // title: "가이드 퀘스트 " followed by the place in the list.
  // target: the weapon box level the quest asks for (1 to 5).
  // reward: paid on the claim.
  explicit Quest_UpgradeEquipBox(QuestParams params);

  void Begin() override;
  void End() override;
  // The player's weapon box level; 0 without a player.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  // The box screen, its level panel, then each option not yet done (its upgrade button while the
  // bolts for it are held, else a notice), then the timer.
  Guide RunGuide() override;

  // With a level-up wait running: the timer button, then its use button; else the guide ends.
  void TimerStep();

 private:
  Guide TimerGuide();
  void RefreshPanel() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
