#pragma once
// Raise the mercenaries' soul levels: progress is the sum of the soul levels of squad indices 1 and
// up (the main character, index 0, does not count). The guidance points at the shown mercenary row
// with the lowest index among those in the lowest band of five soul levels (0-4, 5-9, ...), row 1
// when none qualifies, and scrolls the list to it: the top for rows up to 3, 0.3 for rows 4 to 6, the
// bottom from row 7.
//
// From its params:
//   title       the quest's name, "가이드 퀘스트 " followed by its place in the list
//   target      the sum of the mercenaries' soul levels to reach
//   reward      what the claim pays
//   forced      Begin starts the forced guidance at once (list locked until the target, the level-up
//               button pointed at after every press); forced mode ends when the target is reached
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/tutorial/quests/GrowthLevelQuest.h"

namespace game {

class Quest_RaiseMercenarySoulLevel : public GrowthLevelQuest {
 public:
  static constexpr const char* kTitle = "용병의 소울 레벨을 올리세요";
  static constexpr float kMiddlePosition = 0.3f;

  explicit Quest_RaiseMercenarySoulLevel(QuestParams params) : GrowthLevelQuest(std::move(params)) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }

  // The mercenary row the guidance points at.
  int32_t PickSoulTarget() const;

 protected:
  bool WantsSoulSide() const override { return true; }
  int32_t PickSlot() const override { return PickSoulTarget(); }
  float ScrollPositionFor(int32_t slot) const override;

 private:
  void Follow(bool on);
  eng::Subscriptions listening_;  // the squad's other characters, from Begin to End
};

}  // namespace game
