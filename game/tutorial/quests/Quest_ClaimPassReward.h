#pragma once
// Guide quest: claim a pass reward. Progress is the number of pass rows whose first (free) reward slot
// is claimed; claims of a row's other slots do not count. It starts no guidance by itself.
//
// From its params: title (the quest's name), reward. The target is 1.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_ClaimPassReward : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "패스 보상을 받으세요";

  explicit Quest_ClaimPassReward(QuestParams params)
      : GuideQuestStep(std::move(params.title), 1, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  // The pass menu button; then the list scrolled to the top and the first row's free slot.
  Guide RunGuide() override;

 private:
  void OnPassEvent() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
