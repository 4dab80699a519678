#pragma once
// Guide quest "광물을 파괴해 피버모드 발동하기": fill the fever gauge. Begin shows the fever bar, fills
// one full level of the gauge and explains the gauge (TutoFever) with the game stopped; the level that
// rises is explained too (TutoFeverMax), and pressing that explanation completes the quest. Progress is
// the highest gauge percentage seen and never falls. Target 100.
//
// From its params: title, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   reward  what the claim pays
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_TriggerFever : public GuideQuestStep {
 public:
  static constexpr int32_t kTarget = 100;
  static constexpr const char* kTitle = "광물을 파괴해 피버모드 발동하기";

  explicit Quest_TriggerFever(QuestParams params);

  void Begin() override;
  // Nothing: the listeners go when the level's explanation is pressed.
  void End() override {}
  // The gauge's fill rate × 100 (a float product, cut to an int), or the best seen when higher.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }
  // Forced: points at the gauge's explanation with the game stopped; its press starts the game again.
  Guide RunGuide() override;

  // Not saved: 0 when the object is made.
  mutable int32_t bestValue = 0;

 private:
  void OnGaugeChanged();
  void OnFeverLevel(int32_t level);
  void OnGaugeExplained();
  void OnFeverExplained();
  void StopListening();
  eng::Subscriptions listening_;  // the fever gauge, from Begin until the level is explained
};

}  // namespace game
