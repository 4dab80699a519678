#pragma once
// Move an equipped mercenary to a front position: progress counts the "unit_switch" tutorial events
// (raised when two squad positions are swapped while this quest runs). The forced guidance explains
// the shotgun's short range, points at the unit menu, asks for the drag, then keeps positions 4 and
// 1 pressable and waits for the swap, which closes the box; the swap that completes the quest ends
// forced mode. The target is 1.
//
// From its params:
//   title   the quest's name, "가이드 퀘스트 " followed by its place in the list
//   reward  what the claim pays
//
// switchCount counts from the object's creation: it is not saved and Begin does not reset it.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_SwapMercenaryPosition : public GuideQuestStep {
 public:
  static constexpr const char* kTitle = "용병 위치를 변경하세요";
  static constexpr const char* kSwitchKey = "unit_switch";
  static constexpr const char* kShotgunNotice =
      "샷건은 사거리가 짧고\n가까운 적에게 높은 피해를 줍니다\n앞쪽에 배치하는게 유리합니다";
  static constexpr const char* kDragNotice = "장착된 용병을 드래그 하여\n앞쪽 슬롯으로 옮기세요";
  // The squad positions kept pressable: the one dragged from, then the front one.
  static constexpr int32_t kFromSlot = 4;
  static constexpr int32_t kToSlot = 1;

  explicit Quest_SwapMercenaryPosition(QuestParams params)
      : GuideQuestStep(std::move(params.title), 1, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override { return switchCount; }
  std::string GetDescription() const override { return kTitle; }
  Guide RunGuide() override;

  void OnUnitSwitched(std::string key);

  int32_t switchCount = 0;

 private:
  GuideWait Notice(const char* text);
  static void ShowSwitchFrame(bool show);
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
