/*
 * Gives the guide quests access to screen objects that may not exist yet, so every getter can
 * return null. The panel sits in an owner-bound slot, the canvas group in a singleton that reading
 * does not create, and the box is looked up in the core UI on each call.
 */
#include "game/data/tutorial/TutorialViews.h"

#include "engine/scene/World.h"
#include "game/core/JCore_UI.h"
#include "game/core/OwnedSlot.h"

namespace game {

namespace {
struct TutorialViewState {
  eng::Ref<eng::CanvasGroup> mainCanvasGroup;
};

TutorialViewState* State() { return Singleton<TutorialViewState>::InstanceOrNull(); }
}  // namespace

ITutorialPanel* TutorialViews::Panel() { return OwnedSlot<ITutorialPanel>::Get(); }

void TutorialViews::SetPanel(ITutorialPanel* panel, eng::CallbackOwner owner) {
  OwnedSlot<ITutorialPanel>::Set(panel, std::move(owner));
}

ITutorialBox* TutorialViews::Box() {
  JCore_UI* ui = JCore_UI::Find();
  if (!ui || !ui->JTutorialBox) return nullptr;
  // An object that does not implement ITutorialBox also yields null, even with the UI present.
  return dynamic_cast<ITutorialBox*>(ui->JTutorialBox.Get());
}

eng::CanvasGroup* TutorialViews::MainCanvasGroup() {
  TutorialViewState* state = State();
  return state ? state->mainCanvasGroup.Get() : nullptr;
}

void TutorialViews::SetMainCanvasGroup(eng::CanvasGroup* group) {
  Singleton<TutorialViewState>::Instance().mainCanvasGroup = group;
}

}  // namespace game
