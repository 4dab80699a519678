#pragma once
// Guide quest "보급선을 클릭하여 보급품을 획득하세요": take the reward of one supply ship. Begun
// unfinished, it marks tutorial value 57 as running (2, so the ship brings the tutorial's fixed
// reward), sends a ship and explains it with the game stopped; taking a ship's reward sets value 57 to
// 1, which completes it. Target 1.
//
// From its params: title, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   reward  what the claim pays
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_ClickSupplyShip : public GuideQuestStep {
 public:
  static constexpr int32_t kValueKey = 57;
  static constexpr int32_t kRunning = 2;
  static constexpr int32_t kTaken = 1;
  static constexpr const char* kTitle = "보급선을 클릭하여 보급품을 획득하세요";
  static constexpr const char* kNotice = "일정 시간마다 보급선이 지나갑니다\n클릭하여 보상을 획득하세요!";

  explicit Quest_ClickSupplyShip(QuestParams params);

  void Begin() override;
  void End() override;
  // 1 once value 57 is 1, else 0.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }
  // Forced: the notice with the game stopped; its press starts the game again.
  Guide RunGuide() override;

 private:
  void OnShipRewardTaken();
  void OnNoticePressed();
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
