#pragma once
// Guide quest "자동 뽑기를 진행하세요": press the start button of the weapon box's automatic opener once.
// The presses are counted by the quest object alone (0 when it is built, not saved). It never points
// by itself; a press on the quest panel points at the weapon box button, the automatic opener's
// button and its start button (not forced).
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_StartAutoBox : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "자동 뽑기를 진행하세요";
  static constexpr float kOpenDelay = 0.5f;

  // title: "가이드 퀘스트 " followed by the place in the list. reward: paid on the claim. Target 1.
  explicit Quest_StartAutoBox(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return clickCount; }
  std::string GetDescription() const override { return kDescription; }
  Guide RunGuide() override;

  // Presses of the start button since the quest was built.
  int32_t clickCount = 0;

 private:
  void OnClickStart();

  // The start button Begin listens to.
  eng::Ref<eng::Button> listened_;
};

}  // namespace game
