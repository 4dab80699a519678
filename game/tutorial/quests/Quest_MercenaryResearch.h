#pragma once
// Carry out one mercenary research step: progress counts the presses of the weapon enhance panel's
// upgrade button (btnUpgrade) since Begin, whether or not the guidance ran. Begin does not start the
// guidance; from the quest panel it points at the unit menu, the enhance panel's button, its
// automatic choice and then its upgrade button, without forced mode. The target is 1.
//
// From its params:
//   title   the quest's name, "가이드 퀘스트 " followed by its place in the list
//   reward  what the claim pays
#include <cstdint>
#include <string>

#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_MercenaryResearch : public GuideQuestStep {
 public:
  static constexpr const char* kTitle = "용병 연구를 진행하세요";
  static constexpr const char* kNoButton = "용병 연구 버튼(btnUpgrade)을 찾을 수 없습니다";

  explicit Quest_MercenaryResearch(QuestParams params)
      : GuideQuestStep(std::move(params.title), 1, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return clickCount; }
  std::string GetDescription() const override { return kTitle; }
  Guide RunGuide() override;

  int32_t clickCount = 0;

 private:
  void OnUpgradeClicked();
};

}  // namespace game
