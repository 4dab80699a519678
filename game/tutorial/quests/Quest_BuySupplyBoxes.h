#pragma once
// Guide quest: draw supply boxes of one type in the shop. Progress is every draw ever made from that
// box type. Each time it becomes the running quest it gives the player free diamonds up to 50 per draw
// still missing; it starts no guidance by itself.
//
// From its params: title (the quest's name), target (draws of the box type), reward, index (the
// supply box type 1, 2 or 3; also the supply kind named in the task text).
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_BuySupplyBoxes : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "{0}을 구입하세요";
  static constexpr int32_t kDiamondsPerDraw = 50;
  // Up to this many missing draws the guide points at the 30-draw button, above it (up to
  // kLargeBuyLimit) at the 300-draw one; beyond that it points at neither.
  static constexpr int32_t kSmallBuyLimit = 30;
  static constexpr int32_t kLargeBuyLimit = 150;

  explicit Quest_BuySupplyBoxes(QuestParams params)
      : GuideQuestStep(std::move(params.title), params.target, params.reward), supplyKind(params.index) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  // Shop button, supply box tab, the box type's tab, then the buy button that fits the missing draws.
  Guide RunGuide() override;

  // Free diamonds so the player holds at least 50 per missing draw.
  void TopUpDiamonds();

  int32_t supplyKind;
  // The supply box page among the shop's tabs.
  int32_t shopTab = 3;

 private:
  void OnItemsChanged() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
