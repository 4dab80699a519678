#pragma once
// Guide quest "모든 장비를 착용하세요": every one of the seven equipment slots holds an item. Its guide
// (forced) leads from the weapon box button to the box screen's open button and the drawn weapon's
// equip button, again and again until every slot is filled.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class EquipItemManager;

class Quest_EquipAllGear : public GuideQuestStep {
 public:
  static constexpr int32_t kTarget = 7;
  static constexpr const char* kDescription = "모든 장비를 착용하세요";

  // title: the quest's name ("가이드 퀘스트 " + its place); reward: paid on the claim. The target is
  // the seven equipment slots.
  explicit Quest_EquipAllGear(QuestParams params);

  void Begin() override;
  void End() override;
  // Equipment slots that hold an item; 0 without a player.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  Guide RunGuide() override;

 private:
  static EquipItemManager* Equipment();
  void Refresh() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game
