#pragma once
// Guide quest "특수 광산 Stage{0}를 클리어 하세요": the special mine's stages cleared (the stage to play
// next, less one) must reach the target stage. Its guidance opens the side-content menu and points at
// the special mine's enter button; the first stage's entry does so by itself in forced mode, those of
// stages 2 to 10 by itself without it.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_ClearSpecialMine : public GuideQuestStep {
 public:
  static constexpr const char* kDescriptionFormat = "특수 광산 Stage{0}를 클리어 하세요";
  static constexpr float kMenuDelay = 0.01f;
  // Above this target the quest never guides by itself.
  static constexpr int32_t kLastGuidedStage = 10;

  // title: the quest's name ("가이드 퀘스트 " + place). target: the stage to clear (1 guides in forced
  // mode). reward: paid at the claim.
  explicit Quest_ClearSpecialMine(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  Guide RunGuide() override;

 private:
  void Refresh() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
