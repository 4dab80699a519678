#pragma once
// Guide quest: raise the equipment level by selling drawn equipment. Progress is the equipment level,
// the saved state of the box manager, so a level already reached completes it at once. While the first
// sell quest (30) is the running quest, the first sale shows once that selling pays diamonds.
//
// From its params: title (the quest's name), target (the equipment level to reach), reward.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class Quest_SellEquipment : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "장비를 판매하여 장비레벨을 올리세요";
  static constexpr const char* kSellNotice = "장비를 판매하면\n[다이아]를 획득할 수 있습니다!!";
  static constexpr const char* kSellSignal = "sell_equip";
  // The first sell quest.
  static constexpr int32_t kFirstSellQuest = 30;

  explicit Quest_SellEquipment(QuestParams params)
      : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  // The box screen button, the open button unless a drawn item is shown, then (until quest 30 is
  // claimed) the drawn item.
  Guide RunGuide() override;
  bool LeavesBoxesToThePlayer() const override { return true; }

  void OnSellEquipEvent(std::string key);

 private:
  void OnLevelChanged() { UpdateUI(); }
  eng::Subscriptions levels_;  // from Begin to End
  eng::Subscriptions sell_;    // the first sale's signal, until it is heard
};

}  // namespace game
