#pragma once
// Guide quest "정산 상자를 획득하세요": take the stored settlements on the end-of-run reward screen. A
// press of either reward button (plain or with the video) sets tutorial value 12 to 1, which completes
// it. It starts no guidance by itself; from the quest panel it points at the screen's menu button.
// Target 1.
//
// From its params: title, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   reward  what the claim pays
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class UI_Rewards_End;

class Quest_TakeSettlementBox : public GuideQuestStep {
 public:
  static constexpr int32_t kValueKey = 12;
  static constexpr const char* kTitle = "정산 상자를 획득하세요";

  explicit Quest_TakeSettlementBox(QuestParams params);

  void Begin() override;
  void End() override;
  // Tutorial value 12.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }
  // Points at UI_Rewards_End.Btn_Menu, with no step after it.
  void ShowGuide() override;

 private:
  static UI_Rewards_End* Screen();
  void OnSettlementTaken();
};

}  // namespace game
