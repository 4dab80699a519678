// The locks over the features that guide quests open, as the set-up scene places them: the town's six
// menu buttons and the equipment screen's box level and automatic opening buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/TutorialContents.h"
#include "game/tutorial/quests/QuestCatalogue.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/GameBoot.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

namespace game {
namespace {

constexpr const char* kTown = "UI_Manager/UI_Town";

// The game manager and the main canvas in a world of their own, made in the set-up scene's order
// (the canvas first), with stand-ins for the game's quests in their list order.
struct LockedGame {
  explicit LockedGame(bool with_quests = true) {
    content::RegisterContent(world.world());
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    JCore_UI::Instance();
    ui = &testboot::BuildMainCanvas(world);
    game = &content::BuildGameManager(world.world());
    if (!with_quests) {
      testboot::WithoutGuideQuests(*game);
      world.Step();
      return;
    }
    game->questCatalogue = [this](TutorialManager& tutorial) {
      for (const QuestRow& row : QuestCatalogue::Rows()) {
        tutorial.AddStep(row.id, std::make_unique<fakes::FixtureStep>(QuestCatalogue::QuestName(row.place), 1,
                                                                      ItemAmount::None, "", &journal));
      }
    };
    world.Step();
  }
  bool Ready() const { return driver.Find(kTown) && ui->UI_WeaponBox_Detail; }
  // The quests before `current` claimed, and `current` chosen.
  void QuestsUpTo(int32_t current) {
    TutorialManager& tutorial = *game->TutorialManager;
    for (const QuestRow& row : QuestCatalogue::Rows()) {
      if (row.id == current) break;
      tutorial.completedStepIds.push_back(row.id);
    }
    tutorial.SelectCurrentStep();
  }
  // The locks start with their screens: the town and the equipment screen (which shows only once the
  // record is loaded) are shown once.
  void ShowScreens() {
    GameConfig::Get().dataLoaded = true;
    driver.Find(kTown)->SetActive(true);
    ui->UI_WeaponBox_Detail->gameObject().SetActive(true);
    world.Step();
  }
  std::string Menu(const char* name) const { return std::string(kTown) + "/MenuBar/" + name; }
  std::string Detail(const char* name) const {
    return ui->UI_WeaponBox_Detail->gameObject().Path() + "/" + name;
  }
  bool Pressable(const std::string& path) const { return driver.WhyNotPressable(path).empty(); }
  // The menu's lock is shown and its button cannot be pressed.
  bool MenuLocked(const char* name) const {
    return driver.IsShown(Menu(name) + "/TutorialLock") && !Pressable(Menu(name) + "/ButtonOpen");
  }
  std::string Notice() const {
    JCore_UI* core = JCore_UI::Find();
    return core && core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }

  eng::TestWorld world;
  eng::UiDriver driver{world};
  UI_Manager* ui = nullptr;
  GameManager* game = nullptr;
  std::vector<std::string> journal;
};

TEST(TutorialLocksTest, EachFeatureOpensWithItsQuest) {
  // The quest that runs, and which features are open then.
  const struct {
    int32_t current;
    bool stat, unit, supply, shop, contents, reborn, box_level, auto_box;
  } kCases[] = {
      {0, false, false, false, false, false, false, false, false},   // a new player
      {400, true, false, false, false, false, false, false, false},  // place 4: the coin levels
      {60, true, true, false, true, false, false, false, false},     // place 7: a mercenary from the shop
      {80, true, true, false, true, false, false, true, false},      // place 12: the box level
      {53, true, true, false, true, false, false, true, true},       // place 26: the automatic opening
      {70, true, true, true, true, false, false, true, true},        // place 53: the supply items
      {52, true, true, true, true, false, true, true, true},         // place 63: the settlement
      {300, true, true, true, true, true, true, true, true},         // place 96: the special mine
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "quest " << c.current);
    LockedGame g;
    ASSERT_TRUE(g.Ready());
    g.QuestsUpTo(c.current);
    g.ShowScreens();
    EXPECT_EQ(!g.MenuLocked("Btn_Menu_Stat"), c.stat);
    EXPECT_EQ(!g.MenuLocked("Btn_Menu_Unit"), c.unit);
    EXPECT_EQ(!g.MenuLocked("Btn_Menu_Supply"), c.supply);
    EXPECT_EQ(!g.MenuLocked("Btn_Menu_Shop"), c.shop);
    EXPECT_EQ(!g.MenuLocked("Btn_Menu_Contents"), c.contents);
    EXPECT_EQ(!g.MenuLocked("Btn_Menu_Reborn"), c.reborn);
    EXPECT_EQ(g.Pressable(g.Detail("Btn_BoxLevel")), c.box_level);
    EXPECT_EQ(g.Pressable(g.Detail("Btn_AutoBox")), c.auto_box);
  }
}

TEST(TutorialLocksTest, APressOnALockedMenuNamesItsQuest) {
  LockedGame g;
  ASSERT_TRUE(g.Ready());
  g.QuestsUpTo(0);
  g.ShowScreens();
  g.ui->UI_WeaponBox_Detail->gameObject().SetActive(false);  // it covers the town
  g.world.Step();
  ASSERT_TRUE(g.MenuLocked("Btn_Menu_Shop"));
  g.driver.Click(g.Menu("Btn_Menu_Shop") + "/TutorialLock");
  g.world.Step();
  EXPECT_EQ(g.Notice(), "가이드 퀘스트 7 진행이 필요합니다");
}

TEST(TutorialLocksTest, WithoutQuestsEveryFeatureIsOpen) {
  LockedGame g(false);
  ASSERT_TRUE(g.Ready());
  g.ShowScreens();
  for (const char* menu : {"Btn_Menu_Stat", "Btn_Menu_Unit", "Btn_Menu_Supply", "Btn_Menu_Shop",
                           "Btn_Menu_Contents", "Btn_Menu_Reborn"}) {
    SCOPED_TRACE(menu);
    EXPECT_FALSE(g.MenuLocked(menu));
    EXPECT_FALSE(g.driver.IsShown(g.Menu(menu) + "/TutorialLock"));
  }
  EXPECT_TRUE(g.Pressable(g.Detail("Btn_BoxLevel")));
  EXPECT_TRUE(g.Pressable(g.Detail("Btn_AutoBox")));
}

}  // namespace
}  // namespace game
