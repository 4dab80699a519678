#pragma once
// Guide quest: buy the tutorial necessaries box, then combine and equip necessaries supply items.
// Until tutorial value 71 is set (by the tutorial box button's purchase) progress is 0 and the guide
// takes the buying branch; afterwards progress is the number of equipped necessaries items and the
// guide goes to the supply screen. The guide is forced. While it runs, the tutorial box button on the
// necessaries page of the supply box shop shows only while the box is still to be bought.
//
// From its params: title (the quest's name), reward. The target is 1.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_CombineEquipSupply : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "{0} 보급품을 합성하고 장착하세요";
  // The necessaries kind, and its page (tab index) on the shop's supply box page and the supply screen.
  static constexpr int32_t kSupplyKind = 2;
  static constexpr int32_t kKindTab = 1;
  // The tutorial value that records the tutorial box's purchase.
  static constexpr int32_t kBoughtValue = 71;
  static constexpr float kBoxResultWait = 2.0f;

  explicit Quest_CombineEquipSupply(QuestParams params)
      : GuideQuestStep(std::move(params.title), 1, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  // Forced. Until the box is bought: the shop, its supply box page, the necessaries tab, the box
  // button and the box screen's close, then again. Afterwards: the supply screen, its necessaries
  // tab, the list held at its bottom, combine-all and auto-equip.
  Guide RunGuide() override;

  // The tutorial box is not bought yet.
  bool NeedsSupplyBox() const;
  // Shows the tutorial box button only on the necessaries page and only while the box is needed.
  void UpdateTutorialBuyButton();

  // The supply box page among the shop's tabs.
  int32_t shopTab = 3;

 private:
  void OnItemsChanged() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
