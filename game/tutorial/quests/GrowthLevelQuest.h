#pragma once
// The shared guidance of the three level quests on the stats screen (UI_Upgrade): point at the stats
// menu button, wait 0.5 s, switch the coin/soul toggle into the quest's side when it is not there yet,
// then point at one row. With forceGuide the guide runs in forced mode, points at the row's level-up
// button, keeps the list from scrolling until the target is reached and points at the same button
// again after every press (at the end of the frame) until the quest is complete.
#include <cstdint>
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class GrowthLevelQuest : public GuideQuestStep {
 public:
  GrowthLevelQuest(std::string title, int32_t target, ItemAmount reward, bool forceGuide)
      : GuideQuestStep(std::move(title), target, reward), forceGuide(forceGuide) {}

  // From the stats menu button.
  Guide RunGuide() override;

  bool forceGuide;

 protected:
  // The toggle_Soul state the quest needs (on: soul levels).
  virtual bool WantsSoulSide() const = 0;
  // The upgrade row to point at.
  virtual int32_t PickSlot() const = 0;
  // The list's vertical position for the row (1 the top, 0 the bottom).
  virtual float ScrollPositionFor(int32_t /*slot*/) const { return 1.0f; }

  // Redraws the quest panel; what Begin adds to the characters' change events.
  void OnCharacterChanged() { UpdateUI(); }
  // Begin's last step: a forced quest not yet complete starts its guidance at once.
  void GuideIfForced();

 private:
  void LockUpgradeScroll();
};

}  // namespace game
