#pragma once
// Guide quest "광산 {0}m 까지 진입 하세요": the best depth ever reached in the main mine (in metres,
// counted over all floors) must reach the target; a depth reached before the quest began counts at
// once. It never points.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class MoveAmountController;

class Quest_ReachDepth : public GuideQuestStep {
 public:
  static constexpr const char* kDescriptionFormat = "광산 {0}m 까지 진입 하세요";

  // title: the quest's name ("가이드 퀘스트 " + place). target: the depth to reach, in metres. reward:
  // paid at the claim.
  explicit Quest_ReachDepth(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override;

 private:
  void OnBestDepthChanged(int32_t depth);

  eng::Subscriptions listening_;  // the squad's best depth, from Begin to End
};

}  // namespace game
