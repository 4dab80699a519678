#pragma once
// Raise the main character's soul level to the target (progress: character 0's soul level), guided
// on the soul side of the stats screen.
//
// From its params:
//   title       the quest's name, "가이드 퀘스트 " followed by its place in the list
//   target      the soul level of the main character to reach
//   reward      what the claim pays
//   index       the stats screen row pointed at (the character index; 0 is the main character)
//   forced      as for Quest_LevelUpWithCoins: Begin starts the forced guidance at once, the list
//               is locked until the target and the level-up button is pointed at after every press
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/tutorial/quests/GrowthLevelQuest.h"

namespace game {

class Quest_LevelUpWithSoulStones : public GrowthLevelQuest {
 public:
  static constexpr const char* kTitle = "소울 스톤을 사용하여 메인 캐릭터의 레벨을 올리세요";

  explicit Quest_LevelUpWithSoulStones(QuestParams params)
      : GrowthLevelQuest(params), slotIndex(params.index) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }

  int32_t slotIndex;

 protected:
  bool WantsSoulSide() const override { return true; }
  int32_t PickSlot() const override { return slotIndex; }

 private:
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
