/*
 * Takes progress from the soul level of squad index 0, with a change subscription held from Begin
 * to End.
 */
#include "game/tutorial/quests/Quest_LevelUpWithSoulStones.h"

#include "game/data/units/Character.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"

namespace game {

int32_t Quest_LevelUpWithSoulStones::GetProgress() const {
  const Character* main = GrowthQuestGuide::CharacterAt(0);
  return main ? main->GetSoulLevel() : 0;
}

void Quest_LevelUpWithSoulStones::Begin() {
  // With no character at index 0 nothing is subscribed and progress reads 0, yet the forced
  // guidance check below still runs.
  if (Character* main = GrowthQuestGuide::CharacterAt(0))
    listening_ += main->changed.Subscribe(eng::Bind<&Quest_LevelUpWithSoulStones::OnCharacterChanged>(this));
  GuideIfForced();
}

void Quest_LevelUpWithSoulStones::End() {
  listening_.Clear();
  if (forceGuide) GrowthQuestGuide::SetUpgradeScrolling(true);
  SetForced(false);
  GrowthQuestGuide::HideUpgradeScreen();
}

}  // namespace game
