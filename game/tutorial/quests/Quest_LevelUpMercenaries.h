#pragma once
// Guide quest "코인을 사용하여 용병의 레벨을 올리세요": the sum of the mercenaries' coin levels (every
// squad character but the main one, index 0) must reach the target. Its guidance opens the stats
// screen on the coin side and points at the mercenary slot with the lowest level; a forced entry
// starts that guidance by itself, keeps the slot list from scrolling and points again after every
// level-up press until the target is reached.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/tutorial/quests/GrowthLevelQuest.h"

namespace game {

class Quest_LevelUpMercenaries : public GrowthLevelQuest {
 public:
  static constexpr const char* kDescription = "코인을 사용하여 용병의 레벨을 올리세요";

  // title: the quest's name ("가이드 퀘스트 " + place). target: the sum of the mercenaries' coin levels
  // to reach. reward: paid at the claim. forced: Begin starts the guidance by itself, in forced
  // mode, while the quest is incomplete; each level-up press then points at the next lowest slot.
  explicit Quest_LevelUpMercenaries(QuestParams params) : GrowthLevelQuest(std::move(params)) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }

  // The index of the shown mercenary slot with the lowest level (the lowest index among equals); 1
  // when none qualifies. A slot the screen does not have counts as hidden.
  int32_t PickLevelTarget() const;
  // Places the slot list by the chosen index and points at that slot (forced: at its level-up button,
  // again after each press until the target).
  void PointLevelUp();

 protected:
  bool WantsSoulSide() const override { return false; }
  int32_t PickSlot() const override { return PickLevelTarget(); }
  float ScrollPositionFor(int32_t slot) const override;
  // A screen without the toggle: the guide goes on to the row.
  bool StopsWithoutToggle() const override { return false; }

 private:
  eng::Subscriptions listening_;  // the squad's other characters, from Begin to End
};

}  // namespace game
