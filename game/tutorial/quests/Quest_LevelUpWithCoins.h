#pragma once
// Raise the main character's coin level to the target (progress: character 0's coin level).
//
// From its params:
//   title       the quest's name, "가이드 퀘스트 " followed by its place in the list
//   target      the coin level of the main character to reach
//   reward      what the claim pays
//   forced      Begin starts the guidance at once in forced mode, the list cannot scroll until the
//               target is reached and the level-up button is pointed at again after every press;
//               false: the guidance runs only from the quest panel and ends by pointing at the row
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/tutorial/quests/GrowthLevelQuest.h"

namespace game {

class Quest_LevelUpWithCoins : public GrowthLevelQuest {
 public:
  static constexpr const char* kTitle = "코인을 사용하여 메인 캐릭터의 레벨을 올리세요";

  explicit Quest_LevelUpWithCoins(QuestParams params) : GrowthLevelQuest(std::move(params)) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }

 protected:
  bool WantsSoulSide() const override { return false; }
  int32_t PickSlot() const override { return 0; }

 private:
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
