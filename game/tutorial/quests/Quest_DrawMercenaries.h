#pragma once
// Guide quest "상점에서 용병을 뽑으세요": reach a number of mercenary draws in the shop, counted over every
// unit box draw ever made. When it becomes current it tops the player's diamonds up to pay for the
// draws still missing, and unless it is already complete it points the way (not forced): the shop
// button, the unit box tab, then the 10-draw buy button with 10 or fewer draws missing, the 50-draw
// one with 11 to 50 missing, nothing with more.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_DrawMercenaries : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "상점에서 용병을 뽑으세요";
  // The diamonds the top-up grants per missing draw.
  static constexpr int32_t kDiamondsPerDraw = 150;
  static constexpr float kShopDelay = 0.5f;
  static constexpr float kTabDelay = 0.6f;

  // title: "가이드 퀘스트 " followed by the place in the list.
  // target: the total of unit draws ever made the quest asks for (10, 20, ... 450).
  // reward: paid on the claim.
  explicit Quest_DrawMercenaries(QuestParams params);

  void Begin() override;
  void End() override;
  // The unit box's draws ever made.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  Guide RunGuide() override;

  // Adds the diamonds still needed for target − progress draws at 150 each (none when held).
  void TopUpDiamonds();

  // The shop tab of the unit box page.
  int32_t shopTab = 2;

 private:
  void OnUnitCountChanged(int32_t code);
  void RefreshPanel() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
