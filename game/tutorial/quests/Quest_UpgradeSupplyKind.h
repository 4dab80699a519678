#pragma once
// Guide quest "{kind}을 강화하고 장착하세요": done once the player presses the supply item screen's
// auto-equip button. Its guide opens the supply screen on the kind's tab, presses level-up-all when
// anything of the kind can level up, then points at auto-equip; with nothing of the kind to level up
// or equip it is done at once without pointing. Done is not saved.
#include <cstdint>
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_UpgradeSupplyKind : public GuideQuestStep {
 public:
  static constexpr int32_t kTarget = 1;
  static constexpr const char* kDescriptionFormat = "{0}을 강화하고 장착하세요";

  // title: the quest's name ("가이드 퀘스트 " + its place); reward: paid on the claim; index: the
  // supply kind code (1 전투용품, 2 생활용품, 3 소모품; tab index - 1 of the supply screen); forced:
  // the guide blocks every other input until it ends.
  explicit Quest_UpgradeSupplyKind(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return done; }
  // With the kind's name in the current language.
  std::string GetDescription() const override;
  Guide RunGuide() override;
  // The finishing press: leaves forced mode (when forced) and counts.
  void MarkDone();

  int32_t supplyKind;
  bool forced;
  // 1 after the finishing press; not saved.
  int32_t done = 0;

 private:
  void Follow(bool on);
};

}  // namespace game
