#pragma once
// Guide quest: buy weapon boxes in the shop. Progress is the number of boxes ever bought (the count the
// box price grows with), so a goal reached before the quest starts completes it at once. While it runs
// it redraws the panel whenever weapon boxes are added.
//
// From its params: title (the quest's name, "가이드 퀘스트 " + place), target (boxes bought), reward.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/items/ItemChange.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_BuyEquipBoxes : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "장비상자를 10개 구매 하세요";

  explicit Quest_BuyEquipBoxes(QuestParams params)
      : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  // Shop button, the weapon box tab unless it is open, the one-box buy button; the press closes the
  // shop.
  Guide RunGuide() override;

  void OnBoxItemChanged(ItemChange change);

  // The weapon box page among the shop's tabs.
  int32_t shopTab = 1;

 private:
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
