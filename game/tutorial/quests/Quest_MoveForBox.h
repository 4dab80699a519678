#pragma once
// Guide quest "플레이어를 50m 이동하여 상자 획득하기": earn a weapon box by moving 50 m deeper. Begin
// explains the box every 50 m with the game stopped (also when the quest is complete already); any
// weapon box received while it runs completes it and is announced, again with the game stopped.
// Progress is the run's metres, or the best seen when higher: it never falls while the object lives.
// Target EquipBoxManager::MilestoneStep (50).
//
// From its params: title, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   reward  what the claim pays
#include <string>

#include "engine/event/Connection.h"
#include "game/data/items/ItemChange.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_MoveForBox : public GuideQuestStep {
 public:
  static constexpr const char* kTitle = "플레이어를 {0}m 이동하여 상자 획득하기";
  static constexpr const char* kRuleNotice = "광산 최대 깊이가 {0}m 증가할 때마다\n상자가 1개씩 지급됩니다!";
  static constexpr const char* kBoxNotice = "{0}m 이동하여\n상자를 1개 획득했습니다!";

  explicit Quest_MoveForBox(QuestParams params);

  // Unfinished: follows the metres and the weapon boxes. Then, in every case, the guidance.
  void Begin() override;
  // Nothing: the listeners go when the box arrives and when its notice is pressed.
  void End() override {}
  int32_t GetProgress() const override;
  std::string GetDescription() const override;
  // Forced: the rule's notice with the game stopped; its press starts the game again.
  Guide RunGuide() override;

  // Not saved: 0 when the object is made.
  mutable int32_t bestMetres = 0;

 private:
  void OnMetresChanged(int32_t metres);
  void OnBoxReceived(ItemChange change);
  void OnRulePressed();
  void OnBoxNoticePressed();
  void StopFollowingMetres();
  eng::Subscriptions metres_;  // until the first box arrives
  eng::Subscriptions box_;     // until its notice is pressed
};

}  // namespace game
