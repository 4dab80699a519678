#pragma once
// The shared guidance of the four level quests on the stats screen (UI_Upgrade): point at the stats
// menu button, wait 0.5 s, switch the coin/soul toggle into the quest's side when it is not there yet,
// then point at one row. With forceGuide the guide runs in forced mode, points at the row's level-up
// button, keeps the list from scrolling until the target is reached and points at the row the kind
// picks again after every press (at the end of the frame) until the quest is complete.
#include <cstdint>
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class GrowthLevelQuest : public GuideQuestStep {
 public:
  explicit GrowthLevelQuest(QuestParams params)
      : GuideQuestStep(std::move(params.title), params.target, params.reward), forceGuide(params.forced) {}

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
  // A screen without the toggle: true points at the missing toggle (the box logs it and the guide
  // ends there), false goes on to the row.
  virtual bool StopsWithoutToggle() const { return true; }

  // From the row on: places the list and points at the row, or (forced) at its level-up button after
  // every press until the target.
  Guide LevelUpGuide();

  // Redraws the quest panel; what Begin adds to the characters' change events.
  void OnCharacterChanged() { UpdateUI(); }
  // Begin's last step: a forced quest not yet complete starts its guidance at once.
  void GuideIfForced();

 private:
  void LockUpgradeScroll();
};

}  // namespace game
