#include "game/data/tutorial/TutorialViews.h"

#include "engine/scene/World.h"
#include "game/core/JCore_UI.h"

namespace game {

namespace {
struct TutorialViewState {
  ITutorialPanel* panel = nullptr;
  eng::CallbackOwner panelOwner;
  eng::Ref<eng::CanvasGroup> mainCanvasGroup;
};

TutorialViewState* State() {
  eng::World* world = eng::World::CurrentOrNull();
  return world ? &world->Statics<TutorialViewState>() : nullptr;
}
}  // namespace

ITutorialPanel* TutorialViews::Panel() {
  TutorialViewState* state = State();
  if (!state || !state->panel) return nullptr;
  if (!state->panelOwner.Alive()) {
    state->panel = nullptr;
    state->panelOwner = {};
  }
  return state->panel;
}

void TutorialViews::SetPanel(ITutorialPanel* panel, eng::CallbackOwner owner) {
  auto& state = eng::World::Current().Statics<TutorialViewState>();
  state.panel = panel;
  state.panelOwner = panel ? std::move(owner) : eng::CallbackOwner{};
}

ITutorialBox* TutorialViews::Box() {
  JCore_UI* ui = JCore_UI::Find();
  if (!ui || !ui->JTutorialBox) return nullptr;
  return dynamic_cast<ITutorialBox*>(ui->JTutorialBox.Get());
}

eng::CanvasGroup* TutorialViews::MainCanvasGroup() {
  TutorialViewState* state = State();
  return state ? state->mainCanvasGroup.Get() : nullptr;
}

void TutorialViews::SetMainCanvasGroup(eng::CanvasGroup* group) {
  eng::World::Current().Statics<TutorialViewState>().mainCanvasGroup = group;
}

}  // namespace game
