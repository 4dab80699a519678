#pragma once
// Guide quest: open weapon boxes. Progress is the number of boxes opened while the quest runs, counted
// from the moment the object is made (not saved, not reset when it begins again). Once the automatic
// box quest (53) is running or claimed it guides only on a press of the quest panel.
//
// From its params: title (the quest's name), target (boxes to open), reward.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_OpenEquipBoxes : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "장비상자를 오픈하세요";
  // The automatic box quest.
  static constexpr int32_t kAutoBoxQuest = 53;

  explicit Quest_OpenEquipBoxes(QuestParams params)
      : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return openedCount; }
  std::string GetDescription() const override { return kDescription; }
  // The box screen button; unless automatic opening is paused or playing, the open button and then
  // the drawn item.
  Guide RunGuide() override;
  bool LeavesBoxesToThePlayer() const override { return true; }

  void OnBoxesOpened(int32_t count);

  int32_t openedCount = 0;

 private:
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
