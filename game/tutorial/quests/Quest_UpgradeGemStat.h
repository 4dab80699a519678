#pragma once
// Guide quest "젬 스톤을 사용하여 {stat name} 스탯을 강화하세요": one gem-stone upgrade of the player's
// stats must reach the target level. It never guides by itself; from the quest panel it opens the
// reborn upgrade screen and points at the upgrade's slot on the gem-stone side.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class GemStatEntry;

class Quest_UpgradeGemStat : public GuideQuestStep {
 public:
  static constexpr float kMenuDelay = 0.5f;

  // title: the quest's name ("가이드 퀘스트 " + place). index: the index of the upgrade in the
  // player's gem-stone upgrade list (and of its slot on the screen). target: the upgrade level to
  // reach. reward: paid at the claim.
  explicit Quest_UpgradeGemStat(QuestParams params);

  void Begin() override;
  void End() override;
  // The upgrade's level; 0 without such an upgrade.
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  Guide RunGuide() override;

  int32_t slotIndex;

 private:
  // The gem-stone upgrade at slotIndex, or null.
  GemStatEntry* Upgrade() const;
  void Refresh() { UpdateUI(); }

  eng::Subscriptions listening_;  // the gem stat, from Begin to End
};

}  // namespace game
