#include "game/data/tutorial/TutorialLinks.h"

#include "engine/event/Callback.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game {

namespace {
struct TutorialLinkState {
  TutorialManager* tutorial = nullptr;
  eng::CallbackOwner owner;
};
}  // namespace

TutorialManager* TutorialLinks::Tutorial() {
  TutorialLinkState* state = Singleton<TutorialLinkState>::InstanceOrNull();
  if (!state || !state->tutorial) return nullptr;
  if (!state->owner.Alive()) {
    *state = {};
    return nullptr;
  }
  return state->tutorial;
}

void TutorialLinks::SetTutorial(TutorialManager* tutorial) {
  TutorialLinkState& state = Singleton<TutorialLinkState>::Instance();
  state.tutorial = tutorial;
  state.owner = eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(tutorial));
}

bool TutorialLinks::IsCompleted(int32_t stepId) {
  const TutorialManager* tutorial = Tutorial();
  return !tutorial || tutorial->IsCompleted(stepId);
}

}  // namespace game
