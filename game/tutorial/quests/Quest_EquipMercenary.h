#pragma once
// Guide quest "용병을 장착하세요": a second squad position holds a mercenary. Its guide (forced) first
// gets the grade-D shotgun mercenary from the shop's free unit box button when none is owned, then
// opens the unit screen, unlocks the fifth position when it is still locked, picks the shotgun in the
// unit list and ends on the fifth position with the box keyed "equip_unit", which the drop of the
// mercenary closes. The free unit box button shows only while the quest runs unfinished and no
// shotgun mercenary is owned.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class UnitItem;

class Quest_EquipMercenary : public GuideQuestStep {
 public:
  static constexpr int32_t kTarget = 1;
  static constexpr const char* kDescription = "용병을 장착하세요";
  // The key of the last pointing, raised when a mercenary is dropped into a position.
  static constexpr const char* kEquipKey = "equip_unit";
  static constexpr float kListScroll = 0.05f;

  // title: the quest's name ("가이드 퀘스트 " + its place); reward: paid on the claim. The squad
  // position pointed at last is CharacterManager::EquipUnitTargetSlot (4), the shop tab the unit
  // box page (2).
  explicit Quest_EquipMercenary(QuestParams params);

  void Begin() override;
  void End() override;
  // Squad positions holding a unit, less the main character's; 0 without a player.
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  Guide RunGuide() override;

  // The grade-D shotgun mercenary, or null without a player.
  static UnitItem* GetShotgunUnit();
  // Shows the shop's free unit box button while unfinished and no shotgun is owned.
  void UpdateUnitBoxButton(int32_t code);

  // The index of the unit box page among the shop's tabs.
  int32_t shopTab = 2;

 private:
  void Follow(bool on);
  void Refresh() { UpdateUI(); }
  void Finish() { SetForced(false); }
  eng::Subscriptions listening_;  // the squad's units and the unit counts, from Begin to End
};

}  // namespace game
