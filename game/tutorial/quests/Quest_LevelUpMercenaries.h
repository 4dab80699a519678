#pragma once
// Guide quest "코인을 사용하여 용병의 레벨을 올리세요": the sum of the mercenaries' coin levels (every
// squad character but the main one, index 0) must reach the target. Its guidance opens the stats
// screen on the coin side and points at the mercenary slot with the lowest level; a forced entry
// starts that guidance by itself, keeps the slot list from scrolling and points again after every
// level-up press until the target is reached.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Character;

class Quest_LevelUpMercenaries : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "코인을 사용하여 용병의 레벨을 올리세요";
  static constexpr float kMenuDelay = 0.5f;

  // title: the quest's name ("가이드 퀘스트 " + place). target: the sum of the mercenaries' coin levels
  // to reach. reward: paid at the claim. forceGuide: Begin starts the guidance by itself, in forced
  // mode, while the quest is incomplete; each level-up press then points at the next lowest slot.
  Quest_LevelUpMercenaries(std::string title, int32_t target, ItemAmount reward, bool forceGuide);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  Guide RunGuide() override;

  // The index of the shown mercenary slot with the lowest level (the lowest index among equals); 1
  // when none qualifies. A slot the screen does not have counts as hidden.
  int32_t PickLevelTarget() const;
  // Places the slot list by the chosen index and points at that slot (forced: at its level-up button,
  // again after each press until the target).
  void PointLevelUp();

  bool forceGuide;

 private:
  void Refresh() { UpdateUI(); }
  Guide LevelUpGuide();
  void LockUpgradeScroll();
  void SetScrollEnabled(bool on);

  eng::Subscriptions listening_;  // the squad's other characters, from Begin to End
};

}  // namespace game
