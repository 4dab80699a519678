/*
 * Sums the soul levels of squad indices 1 and up and chooses a row by bands of five levels, so
 * that the guidance stays on one mercenary for a whole band instead of moving after every level.
 * Follow holds the subscriptions that refresh the display, made in Begin before any forced
 * guidance and cleared in End.
 */
#include "game/tutorial/quests/Quest_RaiseMercenarySoulLevel.h"

#include <limits>

#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"

namespace game {

namespace {
constexpr int32_t kCharacterCount = static_cast<int32_t>(CharacterManager::CharacterCodes.size());
}  // namespace

int32_t Quest_RaiseMercenarySoulLevel::GetProgress() const {
  int32_t sum = 0;
  for (int32_t i = 1; i < kCharacterCount; ++i)
    if (const Character* character = GrowthQuestGuide::CharacterAt(i)) sum += character->GetSoulLevel();
  return sum;
}

void Quest_RaiseMercenarySoulLevel::Follow(bool on) {
  if (!on) {
    listening_.Clear();
    return;
  }
  const eng::Action update = eng::Bind<&Quest_RaiseMercenarySoulLevel::OnCharacterChanged>(this);
  for (int32_t i = 1; i < kCharacterCount; ++i)
    if (Character* character = GrowthQuestGuide::CharacterAt(i))
      listening_ += character->changed.Subscribe(update);
}

void Quest_RaiseMercenarySoulLevel::Begin() {
  Follow(true);
  GuideIfForced();
}

void Quest_RaiseMercenarySoulLevel::End() {
  Follow(false);
  if (forceGuide) GrowthQuestGuide::SetUpgradeScrolling(true);
  // Forced mode was ended by the chain when the target was reached.
  GrowthQuestGuide::HideUpgradeScreen();
}

int32_t Quest_RaiseMercenarySoulLevel::PickSoulTarget() const {
  int32_t result = 1;
  int32_t bound = std::numeric_limits<int32_t>::max();
  // Runs from the highest index down, so within one band the lowest index is the last to be taken.
  for (int32_t k = kCharacterCount - 1; k >= 1; --k) {
    const Character* character = GrowthQuestGuide::CharacterAt(k);
    const Slot_Unit_Upgrade* slot = GrowthQuestGuide::UpgradeSlot(k);
    if (!character || !slot || !slot->gameObject().activeSelf()) continue;
    const int32_t soul = character->GetSoulLevel();
    if (soul >= bound) continue;
    result = k;
    // Integer division drops the remainder: soul 3 gives 5 and soul 5 gives 10. With souls 7, 3, 4
    // at rows 1, 2, 3, row 3 sets the bound to 5, row 2 replaces it as 3 is below 5, and row 1 is
    // passed over: the result is 2.
    bound = (soul + 5) / 5 * 5;  // the next multiple of 5 above the soul level
  }
  return result;
}

float Quest_RaiseMercenarySoulLevel::ScrollPositionFor(int32_t slot) const {
  if (slot <= 3) return 1.0f;
  if (slot <= 6) return kMiddlePosition;
  return 0.0f;
}

}  // namespace game
