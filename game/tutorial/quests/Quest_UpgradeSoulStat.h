#pragma once
// Guide quest "소울 스톤을 사용하여 {stat} 스탯을 강화하세요": one reborn upgrade bought with soul stones
// reaches a level. Its guide opens the reborn screen, switches it to the soul-stone side and, when
// forced, keeps pointing at the upgrade's level-up button after every press until the level is
// reached; unforced it only points at the upgrade's row.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class StatEntry;

class Quest_UpgradeSoulStat : public GuideQuestStep {
 public:
  static constexpr const char* kDescriptionFormat = "소울 스톤을 사용하여 {0} 스탯을 강화하세요";

  // title: the quest's name ("가이드 퀘스트 " + its place); index: the index of the upgrade
  // among the player's soul-stone upgrades and among the reborn screen's rows; target: the level to
  // reach; reward: paid on the claim; forced: the guide blocks every other input and stays on the
  // level-up button until the level is reached.
  explicit Quest_UpgradeSoulStat(QuestParams params);

  void Begin() override;
  void End() override;
  // The upgrade's level; 0 when the player has no upgrade at the index.
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  Guide RunGuide() override;

  // The player's soul-stone upgrade at upgradeIndex, or null.
  StatEntry* GetUpgrade() const;

  int32_t upgradeIndex;
  bool forced;

 private:
  void Refresh() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
