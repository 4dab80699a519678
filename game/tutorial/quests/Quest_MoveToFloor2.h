#pragma once
// Guide quest "2층으로 이동하세요": move to another floor with the floor list. Any press of the list's
// move button sets tutorial value 54 to 2, which completes it, whatever floor is picked. It starts no
// guidance by itself; from the quest panel it points at the list's menu button, the second floor's slot
// and the move button. Target 2.
//
// From its params: title, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   reward  what the claim pays
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class UI_Floor;

class Quest_MoveToFloor2 : public GuideQuestStep {
 public:
  static constexpr int32_t kValueKey = 54;
  static constexpr int32_t kTarget = 2;
  static constexpr const char* kTitle = "2층으로 이동하세요";
  static constexpr float kListDelay = 0.2f;
  // The slot of floor 2 in the list.
  static constexpr size_t kSlotIndex = 1;

  explicit Quest_MoveToFloor2(QuestParams params);

  void Begin() override;
  void End() override;
  // Tutorial value 54.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }
  // Not forced.
  Guide RunGuide() override;

 private:
  static UI_Floor* Screen();
  void OnMoveClicked();
};

}  // namespace game
