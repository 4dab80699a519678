/*
 * Holds the game's tutorial manager in a slot bound to its lifetime and answers step queries
 * through it.
 */
#include "game/data/tutorial/TutorialLinks.h"

#include "engine/event/Callback.h"
#include "game/core/OwnedSlot.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game {

TutorialManager* TutorialLinks::Tutorial() { return OwnedSlot<TutorialManager>::Get(); }

void TutorialLinks::SetTutorial(TutorialManager* tutorial) {
  OwnedSlot<TutorialManager>::Set(tutorial, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(tutorial)));
}

bool TutorialLinks::IsCompleted(int32_t stepId) {
  const TutorialManager* tutorial = Tutorial();
  // The null test comes first, so a missing manager reads as completed.
  return !tutorial || tutorial->IsCompleted(stepId);
}

}  // namespace game
