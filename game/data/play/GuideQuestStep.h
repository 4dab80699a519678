#pragma once
// One guide quest ("가이드 퀘스트"): a title, the progress it needs and the reward it pays. Each kind
// of quest derives from it and says how it measures progress, what it tells the player and how it
// points the way. The tutorial manager makes a step current (Begin), and when the player claims it
// (End) pays the reward.
#include <cstdint>
#include <string>

#include "engine/event/Callback.h"
#include "game/data/items/ItemAmount.h"

namespace game {

class ITutorialPanel;

class GuideQuestStep : public eng::Lifetime {
 public:
  GuideQuestStep(std::string title, int32_t targetCount, ItemAmount reward)
      : title(std::move(title)), targetCount(targetCount), reward(reward) {}
  ~GuideQuestStep() override = default;

  // The step has just become current: subscribe to what advances it; may set tutorial counters and
  // show the guide at once.
  virtual void Begin() = 0;
  // The step is being claimed: drop what Begin subscribed.
  virtual void End() = 0;
  virtual int32_t GetProgress() const = 0;
  // The instruction under the title, for example "보급선을 클릭하여 보급품을 획득하세요".
  virtual std::string GetDescription() const = 0;
  // Points the player at the place to act again.
  virtual void ShowGuide() {}
  // The guide shows a drawn item and leaves its sale, and the next box, to the player.
  virtual bool LeavesBoxesToThePlayer() const { return false; }

  // Progress reached the target (or passed it).
  bool IsDone() const { return GetProgress() >= targetCount; }
  // "({0}/{1})"; the progress in red while the step is not done.
  std::string GetProgressText() const;
  const ItemAmount& GetReward() const { return reward; }
  std::string GetTargetText() const;

  std::string title;
  int32_t targetCount;
  ItemAmount reward;

 protected:
  // Redraws the guide-quest panel.
  void UpdateUI();
  // The guide-quest panel, or null before it exists.
  ITutorialPanel* TutorialView();
  // While set only the tutorial box takes touches: set before a message the player must answer,
  // cleared when it closes.
  void SetForced(bool forced);
};

}  // namespace game
