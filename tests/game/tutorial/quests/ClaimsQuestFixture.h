#pragma once
// The shop fixture's running game (a new player's load, the real screens) with one guide quest made
// the current step of the game's tutorial, and helpers to follow the pointing box: where it points and
// a press there, as the player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game::testing_quests {

struct ClaimsQuestFixture : ShopFixture {
  static constexpr const char* kShopButton = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen";

  TutorialManager& Tutorial() { return *game->TutorialManager; }
  JTutorialBox& PointingBox() { return *claims_quests::Box(); }
  EquipBoxManager& Boxes() { return player->EquipItemManager->boxManager; }

  // Adds the quest to the game's tutorial (set up at start with an empty catalogue), after the
  // entries added before.
  template <class Quest>
  Quest& Add(int32_t id, std::unique_ptr<Quest> quest) {
    Quest& q = *quest;
    EXPECT_TRUE(Tutorial().AddStep(id, std::move(quest)));
    return q;
  }
  void Select() {
    Tutorial().SelectCurrentStep();
    world.Step();
  }
  // Empties the catalogue (the quests are gone) and closes the box, for the next case of a table.
  void ResetCatalogue() {
    Tutorial().currentStep = nullptr;
    Tutorial().currentStepId = 0;
    Tutorial().steps.clear();
    Tutorial().stepOrder.clear();
    PointingBox().CloseTutorial(false);
    PointingBox().SetForced(false);
  }
  // Adds the quest as the tutorial's first unclaimed entry and makes it current.
  template <class Quest>
  Quest& Start(int32_t id, std::unique_ptr<Quest> quest) {
    Quest& q = Add(id, std::move(quest));
    Select();
    return q;
  }

  bool Shown() { return PointingBox().gameObject().activeSelf(); }
  // The path of the element the box points at, or empty when it points at nothing.
  std::string Pointed() {
    if (!Shown()) return "";
    JTutorialBox::DisposableBtn* catcher = PointingBox().pointing().catcher;
    return catcher ? catcher->gameObject().Path() : "";
  }
  // Presses the pointed element like a player, then lets the seconds pass.
  void PressPointed(double seconds = 0) {
    const std::string path = Pointed();
    ASSERT_FALSE(path.empty()) << "the box points at nothing";
    ASSERT_TRUE(ui.Click(path)) << path;
    world.Step();
    if (seconds > 0) world.RunFor(seconds);
  }
  // Presses the pointed element when it is the expected one.
  void Follow(const std::string& expected, double seconds = 0.6) {
    ASSERT_EQ(Pointed(), expected);
    PressPointed(seconds);
  }
};

}  // namespace game::testing_quests
