#pragma once
// The core UI with its pointing box over the main canvas, and a small screen of two buttons on the
// main canvas to point at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/testing/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JCore_UI.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/UI_Manager.h"

namespace game::testing_tutorial {

struct TutorialBoxFixture : ::testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string> journal;
  JCore_UI* core = nullptr;
  UI_Manager* manager = nullptr;
  JTutorialBox* box = nullptr;
  eng::SceneObject* screen = nullptr;

  TutorialBoxFixture() {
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
      const std::string n = name;
      b.onClick.AddListener([this, n] { journal.push_back("clicked " + n); });
    }
    world.Step();
  }
  eng::SceneObject& Element(const std::string& name) { return screen->transform().Find(name)->gameObject(); }
  std::string Path(const std::string& name) const { return "UI_Manager/TestScreen/" + name; }
  eng::Action Record(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  std::string CorePath() const { return core->gameObject().Path(); }
  bool Shown() const { return box->gameObject().activeSelf(); }
};

}  // namespace game::testing_tutorial
