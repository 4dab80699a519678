#pragma once
// The first supply quests of a supply kind: "{0} 보급품을 강화하고 장착하세요" with the kind's name,
// complete with one item of the kind equipped. They keep a tutorial counter under their own id: 0
// until the quest's free supply box has been taken, then 1. While it reads 0 the shop's supply page
// shows the free box button on the kind's tab.
//
// The guidance is forced. Before the free box: the shop button, the supply box tab, the kind's tab,
// the free box button, and two seconds later the box screen's close button, after which the guidance
// starts again. After it: the supply menu button, the kind's tab of the supply screen, the item list
// scrolled to its bottom and held there, the level-up-all button, and the auto-equip button, whose
// press leaves forced mode and lets the list scroll again.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class ShopFirstSupplyQuest : public GuideQuestStep {
 public:
  static constexpr const char* kDescriptionFormat = "{0} 보급품을 강화하고 장착하세요";
  // The shop tab of the supply box page.
  static constexpr int32_t kSupplyShopTab = 3;
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kTabDelay = 0.5f;
  static constexpr float kBoxDelay = 2.0f;

  // kind: the supply kind (1 to 3); key: the quest's id, under which its tutorial counter is kept;
  // zeroUntilBoxTaken: progress reads 0 while the free box is not taken.
  ShopFirstSupplyQuest(std::string title, ItemAmount reward, int32_t kind, int32_t key,
                       bool zeroUntilBoxTaken);

  void Begin() override;
  void End() override;
  // The equipped items of the kind.
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  Guide RunGuide() override;

  // The tutorial counter under the key reads 0.
  bool NeedsSupplyBox() const;
  // Shows the free box button on the kind's tab while the box is not taken, hides it otherwise.
  void UpdateTutorialBuyButton();

  // The tab of the kind on the supply box page and on the supply screen.
  int32_t SupplyTab() const { return kind - 1; }

  const int32_t kind;
  const int32_t key;
  const bool zeroUntilBoxTaken;
  // The shop tab of the supply box page.
  int32_t shopTab = kSupplyShopTab;

 private:
  void RefreshPanel() { UpdateUI(); }
  void OnFreeBoxTaken();
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
