#pragma once
// Guide quest "용병을 승급하고 장착하세요": done once the player presses the unit screen's auto-equip
// button. Its guide opens the unit screen, presses combine-all while anything can be combined, then
// auto-equip when a better unit can go on; with nothing to combine or change it is done at once
// without pointing. Done is not saved: after a restart the quest guides (and so completes) again.
#include <cstdint>
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_PromoteMercenaries : public GuideQuestStep {
 public:
  static constexpr int32_t kTarget = 1;
  static constexpr const char* kDescription = "용병을 승급하고 장착하세요";

  // title: the quest's name ("가이드 퀘스트 " + its place); reward: paid on the claim; forced: the
  // guide blocks every other input until it ends.
  explicit Quest_PromoteMercenaries(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return done; }
  std::string GetDescription() const override { return kDescription; }
  Guide RunGuide() override;
  // The finishing press: leaves forced mode (when forced) and counts.
  void MarkDone();

  bool forced;
  // 1 after the finishing press; not saved.
  int32_t done = 0;

 private:
  void Follow(bool on);
};

}  // namespace game
