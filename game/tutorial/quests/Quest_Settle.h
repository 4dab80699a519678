#pragma once
// Guide quest "정산을 진행하세요": make settlements (reborns). Progress is the player's settlement count.
// After the first settlement it tells what the soul stones are for. It starts no guidance by itself;
// from the quest panel it points at the reborn menu button, then at the screen's reborn button.
//
// From its params: title, target, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   target  the settlement count to reach
//   reward  what the claim pays
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_Settle : public GuideQuestStep {
 public:
  static constexpr const char* kTitle = "정산을 진행하세요";
  static constexpr const char* kSoulNotice =
      "획득한 소울 스톤을 사용하여\n능력치, 캐릭터를\n강화할 수 있습니다!";
  static constexpr const char* kPlayFirst = "0m이상 플레이해주세요";
  static constexpr float kScreenDelay = 0.5f;

  explicit Quest_Settle(QuestParams params);

  void Begin() override;
  void End() override;
  // RecordManager::rebornCount; 0 without a player.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }
  // Not forced. Below 0 m it only says kPlayFirst.
  Guide RunGuide() override;

 private:
  void OnReborn();
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
