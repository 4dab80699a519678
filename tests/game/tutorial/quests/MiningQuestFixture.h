#pragma once
// A new player's game with the real screens (the upgrade screens' fixture) and the game's guide-quest
// manager holding one quest made current; helpers read and press what the pointing box points at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/JCore_UI.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/ui/UI_Controller.h"
#include "tests/game/progression/UpgradeFixture.h"

namespace game {

struct MiningQuestFixture : UpgradeFixture {
  static constexpr int32_t kQuestId = 800;

  void TearDown() override {
    if (JTutorialBox* b = Box()) b->SetForced(false);
    UpgradeFixture::TearDown();
  }

  TutorialManager& Tutorial() { return *game->TutorialManager; }
  // Adds the quest as the catalogue's one entry and makes it current (its Begin runs).
  template <class Q>
  Q& Start(std::unique_ptr<Q> quest) {
    Q& q = *quest;
    EXPECT_TRUE(Tutorial().AddStep(kQuestId, std::move(quest)));
    Tutorial().SelectCurrentStep();
    EXPECT_EQ(Tutorial().currentStep, &q);
    return q;
  }
  // The in-run screen with the quest panel and the skill bar.
  void ShowRunScreen() {
    manager->UI_Controller->gameObject().SetActive(true);
    world.Step();
  }
  // Closes the town's open screen, as the player leaves it.
  void CloseTown() {
    manager->UI_Town_Controller->CloseSubTown();
    world.Step();
  }
  UI_Tutorial* Panel() { return dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get()); }

  JTutorialBox* Box() {
    JCore_UI* core = JCore_UI::Find();
    return core ? dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
  }
  bool BoxShown() { return Box() && Box()->gameObject().activeSelf(); }
  bool Forced() { return Box() && Box()->Forced(); }
  // The object the box points at (whose press runs the quest's next step), or null.
  eng::SceneObject* Pointed() {
    if (!BoxShown()) return nullptr;
    JTutorialBox::DisposableBtn* catcher = Box()->pointing().catcher;
    return catcher ? &catcher->gameObject() : nullptr;
  }
  template <class T>
  static eng::SceneObject* ObjectOf(const eng::Ref<T>& ref) {
    return ref ? &ref->gameObject() : nullptr;
  }
  // Presses what the box points at the way the player does: down in one frame, up in the next.
  bool PressPointed() {
    eng::SceneObject* target = Pointed();
    if (!target) return false;
    const std::string path = target->Path();
    if (!ui.Press(path)) return false;
    world.Step();
    ui.Release();
    world.Step();
    return true;
  }
};

}  // namespace game
