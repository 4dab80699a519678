/*
 * Builds a test world in which the tutorial's pointing box can be opened over real UI and the
 * outcome read from string logs. The constructor optionally links two guide quests, registers the
 * UI templates, creates the core UI and the canvas from them, then adds two buttons and steps one
 * frame. Button clicks and actions made by Record go to one log in the order they happen, while
 * the quest steps write to a separate one. The destructor clears the static links, so the next
 * test starts without them.
 */
#pragma once
// The core UI with its pointing box over the main canvas, and a small screen of two buttons on the
// main canvas to point at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

namespace game::testing_tutorial {

struct TutorialBoxFixture : ::testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string> journal;
  JCore_UI* core = nullptr;
  UI_Manager* manager = nullptr;
  JTutorialBox* box = nullptr;
  eng::SceneObject* screen = nullptr;
  // The guide quests, when asked for: linked before the screens are made, as the game manager does.
  std::vector<std::string> quests;
  // Declared after the quest log because its steps hold a pointer to that log; members are
  // destroyed in reverse order, so the steps go first.
  TutorialManager tutorial;

  explicit TutorialBoxFixture(bool with_quests = false) {
    if (with_quests) {
      tutorial.AddStep(3, std::make_unique<fakes::FixtureStep>("가이드 퀘스트 1", 10,
                                                               ItemAmount(ItemCodes::Dia, 25000, false),
                                                               "광물을 파괴 하세요", &quests));
      tutorial.AddStep(4, std::make_unique<fakes::FixtureStep>("가이드 퀘스트 2", 1,
                                                               ItemAmount(ItemCodes::Coin, 1500, false),
                                                               "정산을 진행하세요", &quests));
      TutorialLinks::SetTutorial(&tutorial);
    }
    content::RegisterCoreTemplates(world.world());
    content::RegisterUiManagerTemplate(world.world());
    core = JCore_UI::Instance();
    eng::SceneObject& canvas = world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
    canvas.SetName("UI_Manager");
    manager = UI_Manager::Find();
    box = dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get());
    screen = &content::Panel(canvas, "TestScreen");
    for (auto [name, x] : {std::pair{"Target", -300.0f}, std::pair{"Other", 300.0f}}) {
      eng::Button& b = content::MakeButton(*screen, name, name, {200, 120}, {x, -300});
      // The listener outlives this loop pass, so it captures its own string; pressing Target logs
      // "clicked Target".
      const std::string n = name;
      b.onClick.AddListener([this, n] { journal.push_back("clicked " + n); });
    }
    world.Step();
  }
  // Runs before any member is destroyed, so the static links are dropped while the manager they
  // point to still exists.
  ~TutorialBoxFixture() override {
    TutorialLinks::SetTutorial(nullptr);
    TutorialViews::SetPanel(nullptr, {});
  }
  // The name must be a child of the test screen, because the result of Find is dereferenced
  // unchecked.
  eng::SceneObject& Element(const std::string& name) { return screen->transform().Find(name)->gameObject(); }
  std::string Path(const std::string& name) const { return "UI_Manager/TestScreen/" + name; }
  eng::Action Record(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  std::string CorePath() const { return core->gameObject().Path(); }
  bool Shown() const { return box->gameObject().activeSelf(); }
};

}  // namespace game::testing_tutorial
