/*
 * Counts the coin levels of squad indices 1 and up as progress and chooses the row the guidance
 * points at. Begin subscribes to those characters' change events and only then lets a forced entry
 * start guiding; End drops the subscriptions and closes the upgrade screen. The squad is looked up
 * again on every call, so with no player progress reads 0 and the row falls back to 1.
 */
#include "game/tutorial/quests/Quest_LevelUpMercenaries.h"

#include <limits>

#include "game/combat/PlayerController.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"
#include "game/tutorial/quests/MiningQuestGuide.h"

namespace game {

namespace {

CharacterManager* Squad() {
  PlayerController* player = MiningQuestGuide::Player();
  return player ? player->CharacterManager.get() : nullptr;
}

constexpr int32_t kCharacterCount = static_cast<int32_t>(CharacterManager::CharacterCodes.size());

}  // namespace

int32_t Quest_LevelUpMercenaries::GetProgress() const {
  CharacterManager* squad = Squad();
  if (!squad) return 0;
  int32_t sum = 0;
  for (int32_t i = 1; i < kCharacterCount; ++i)
    if (const Character* c = squad->GetCharacter(i)) sum += c->GetCoinLevel();
  return sum;
}

void Quest_LevelUpMercenaries::Begin() {
  if (CharacterManager* squad = Squad()) {
    for (int32_t i = 1; i < kCharacterCount; ++i) {
      Character* c = squad->GetCharacter(i);
      // An index without a character is skipped and is not followed later, since subscriptions are
      // made just here.
      if (!c) continue;
      listening_ += c->changed.Subscribe(eng::Bind<&Quest_LevelUpMercenaries::OnCharacterChanged>(this));
    }
  }
  GuideIfForced();
}

void Quest_LevelUpMercenaries::End() {
  listening_.Clear();
  if (forceGuide) GrowthQuestGuide::SetUpgradeScrolling(true);
  GrowthQuestGuide::HideUpgradeScreen();
}

int32_t Quest_LevelUpMercenaries::PickLevelTarget() const {
  CharacterManager* squad = Squad();
  int32_t result = 1;
  int32_t lowest = std::numeric_limits<int32_t>::max();
  if (!squad) return result;
  for (int32_t k = 1; k < kCharacterCount; ++k) {
    const Character* c = squad->GetCharacter(k);
    const Slot_Unit_Upgrade* slot = GrowthQuestGuide::UpgradeSlot(k);
    if (!c || !slot || !slot->gameObject().activeSelf()) continue;
    // The strict comparison keeps the first of equals: levels 4, 2, 2 at indices 1, 2, 3 give 2.
    if (c->GetCoinLevel() < lowest) {
      result = k;
      lowest = c->GetCoinLevel();
    }
  }
  return result;
}

void Quest_LevelUpMercenaries::PointLevelUp() { StartGuide(LevelUpGuide()); }

float Quest_LevelUpMercenaries::ScrollPositionFor(int32_t slot) const {
  // 1.0 is the top of the list and 0.0 the bottom: slot 3 gives 1.0, slot 7 gives 0.3, slot 8
  // gives 0.0.
  return slot <= 3 ? 1.0f : slot <= 7 ? 0.3f : 0.0f;
}

}  // namespace game
