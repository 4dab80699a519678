/*
 * Takes progress from the coin level of squad index 0 and follows that character's changes from
 * Begin to End.
 */
#include "game/tutorial/quests/Quest_LevelUpWithCoins.h"

#include "game/data/units/Character.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"

namespace game {

int32_t Quest_LevelUpWithCoins::GetProgress() const {
  const Character* main = GrowthQuestGuide::CharacterAt(0);
  return main ? main->GetCoinLevel() : 0;
}

void Quest_LevelUpWithCoins::Begin() {
  if (Character* main = GrowthQuestGuide::CharacterAt(0))
    listening_ += main->changed.Subscribe(eng::Bind<&Quest_LevelUpWithCoins::OnCharacterChanged>(this));
  GuideIfForced();
}

void Quest_LevelUpWithCoins::End() {
  listening_.Clear();
  if (forceGuide) GrowthQuestGuide::SetUpgradeScrolling(true);
  // Runs whether or not the quest was forced, so ending before the target does not leave forced
  // mode on.
  SetForced(false);
  GrowthQuestGuide::HideUpgradeScreen();
}

}  // namespace game
