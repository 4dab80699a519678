/*
 * Drives the main canvas's UI_Manager through its start, its closing of screens, its red dots and
 * its destruction. The first fixture uses a bare canvas whose screens write their Init and Load
 * calls into the world's journal; the second adds the game manager, player, camera and a loaded
 * record; the last test loads the real scenes. The dots are recomputed only when an item, unit or
 * supply event arrives, and only once their guide quest is done, so a test first marks the quest
 * and then causes an event. The stat and unit dots also wait for the next frame. The managers and
 * event lists are reached through global access points, so what a canvas registers there has to be
 * taken back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSaveFile.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/play/StatManager.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UiScreenLinks.h"
#include "tests/game/GameBoot.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

using testing::ElementsAre;

namespace game {
namespace {

// A screen the manager initialises and registers, writing what it is asked into a journal.
class RecordingScreen : public eng::Component, public IUiInit, public ISaveFile {
  ENG_COMPONENT(RecordingScreen)

 public:
  RecordingScreen() = default;
  RecordingScreen(const RecordingScreen&) = delete;
  // The entry uses the object's name, so the strings expected in the tests are the names given to
  // Screen().
  void Init() override { journal->push_back("Init " + name()); }
  void SaveData() override {}
  void LoadData() override { journal->push_back("Load " + name()); }
  // Has to be set before the manager's first frame, when Init() writes through it; Screen() does
  // so on creation.
  std::vector<std::string>* journal = nullptr;
};

// The bonus box holds its automatic bonus store; the weapon box detail its automatic box panel.
class RecordingHolder : public eng::Component, public IBonusBoxScreen, public IWeaponBoxDetailScreen {
  // Implements neither IUiInit nor ISaveFile itself, so the manager can reach the inner screen
  // only through the two getters.
  ENG_COMPONENT(RecordingHolder)

 public:
  RecordingHolder() = default;
  RecordingHolder(const RecordingHolder&) = delete;
  ISaveFile* RewardsAutoBonus() override { return inner; }
  // Both getters hand out the same inner screen; whether an Init or a Load appears in the journal
  // tells which role the manager used it in.
  IUiInit* AutoBoxPanel() override { return inner; }
  RecordingScreen* inner = nullptr;
};

// The main canvas as the set-up scene places it, before its first frame.
struct ManagerFixture : testing::Test {
  eng::TestWorld world;
  // Refers into world, which therefore has to be declared before it.
  std::vector<std::string>& journal = world.journal();
  UI_Manager* manager = nullptr;
  TutorialManager tutorial;
  void SetUp() override {
    content::RegisterUiManagerTemplate(world.world());
    manager = &testboot::BuildMainCanvas(world);
    ASSERT_NE(manager, nullptr);
  }
  // The main canvas group is held statically and would otherwise point into a destroyed world when
  // the next test runs.
  void TearDown() override { TutorialViews::SetMainCanvasGroup(nullptr); }
  // Spawns the screen below the manager but assigns it to no field; the caller does that, and the
  // manager goes by its fields.
  RecordingScreen& Screen(const std::string& name) {
    auto& s = world.Spawn(name, &manager->gameObject()).AddComponent<RecordingScreen>();
    s.journal = &journal;
    return s;
  }
  RecordingHolder& Holder(const std::string& name, RecordingScreen& inner) {
    auto& h = world.Spawn(name, &manager->gameObject()).AddComponent<RecordingHolder>();
    h.inner = &inner;
    return h;
  }
  // The guide quests behind the red dots, none done.
  void QuestsOpen(std::initializer_list<int32_t> done) {
    // The tests below tie each quest to its dot: 300 contents, 60 unit, 70 supply, 52 reborn, 400
    // stat, and 600 the soul levels within the stat dot.
    for (int32_t id : {300, 60, 70, 52, 400, 600})
      tutorial.AddStep(id, std::make_unique<fakes::FixtureStep>("q", 1, ItemAmount(), "", &journal));
    for (int32_t id : done) tutorial.completedStepIds.push_back(id);
    // Without this link the manager would not see the fixture's own tutorial, which belongs to no
    // game manager.
    TutorialLinks::SetTutorial(&tutorial);
  }
  // Reads the dot's own switch, so a hidden parent does not matter.
  bool Dot(const eng::Ref<Btn_Menu_Town>& button) const { return button->redDot->activeSelf(); }
  static void Give(int code, double amount) {
    // Goes through the wallet, because its change event is what makes the manager look at the dots
    // again.
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
};

TEST_F(ManagerFixture, StartInitialisesAndRegistersTheScreensThatExistInOrder) {
  // The fields are filled before the first frame, since the manager's start reads them then.
  manager->UI_Attendance = &Screen("UI_Attendance");
  manager->UI_Attendance_New = &Screen("UI_Attendance_New");
  manager->UI_Pass = &Screen("UI_Pass");
  // no gift screen
  RecordingScreen& sleep = Screen("UI_Sleep");
  manager->UI_Sleep = &sleep;
  manager->UI_BonusBox = &Holder("UI_BonusBox", Screen("UI_Rewards_AutoBonus"));
  manager->UI_Rewards_End = &Screen("UI_Rewards_End");
  manager->UI_Review = &Screen("UI_Review");
  manager->UI_SpecialShop = &Screen("UI_SpecialShop");
  manager->UI_Rewards_AutoHunt = &Screen("UI_Rewards_AutoHunt");
  manager->UI_WeaponBox_Detail = &Holder("UI_WeaponBox_Detail", Screen("Panel_AutoBox"));
  world.Step();
  // Every RecordingScreen offers both Init and Load, so a missing entry is the manager's choice by
  // field: UI_Review, for one, is registered for loading but never initialised.
  EXPECT_THAT(journal, ElementsAre("Init UI_Attendance", "Init UI_Attendance_New", "Init UI_Pass",
                                   "Init UI_Sleep", "Init UI_Rewards_AutoHunt", "Init Panel_AutoBox"));
  EXPECT_FALSE(sleep.gameObject().activeSelf());
  // Emptied so that the next check sees the loads alone.
  journal.clear();
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  // Applying a file calls LoadData() on the registered screens, so the journal shows who
  // registered and in which order.
  registry.ApplySaveFile(std::make_shared<JSaveFile>());
  EXPECT_THAT(journal, ElementsAre("Load UI_Rewards_AutoBonus", "Load UI_Rewards_End", "Load UI_Review",
                                   "Load UI_SpecialShop"));
  EXPECT_EQ(TutorialViews::MainCanvasGroup(), manager->CanvasGroup.Get());
}

TEST_F(ManagerFixture, StartPassesOverEmptyScreensAndScreensWithoutTheirInterface) {
  // A CanvasGroup has neither interface, so the manager has to test for the interface before it
  // calls Init.
  manager->UI_Gift = &world.Spawn("UI_Gift", &manager->gameObject()).AddComponent<eng::CanvasGroup>();
  Screen("UI_Review");  // not in the field
  world.Step();
  SaveManager::Instance().registry.ApplySaveFile(std::make_shared<JSaveFile>());
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_EQ(manager->canvas->planeDistance(), UI_Manager::kPlaneDistance);
}

TEST_F(ManagerFixture, CloseAllHidesTheFourScreensAndLeavesHiddenOnesAlone) {
  world.Step();
  // Assigned after the first frame, so the start has not touched it.
  manager->UI_Login = &Screen("UI_Login");
  manager->UI_Town_Controller->gameObject().SetActive(false);
  manager->CloseAll();
  for (eng::SceneObject* o :
       {&manager->UI_Login->gameObject(), &manager->UI_Resource->gameObject(),
        &manager->UI_Town_Controller->gameObject(), &manager->UI_Controller->gameObject()})
    EXPECT_FALSE(o->activeSelf()) << o->name();
  // The second call finds all four screens hidden already, and the third also meets an empty
  // UI_Login field.
  manager->CloseAll();
  manager->UI_Login = nullptr;
  manager->CloseAll();
  EXPECT_TRUE(manager->gameObject().activeSelf());
}

TEST_F(ManagerFixture, ContentsDotWaitsForItsQuestThenFollowsTheEnergy) {
  QuestsOpen({});
  world.Step();
  eng::SceneObject& dot = *manager->Btn_Menu_Contents->redDot;
  // With the quest open the dot is left alone both ways: 3 energy do not light it, and after it is
  // lit by hand, spending them down to 0 does not put it out.
  Give(ItemCodes::Energy, 3);
  EXPECT_FALSE(dot.activeSelf()) << "quest 300 not done: left as it is";
  dot.SetActive(true);
  InventoryManager::Instance().Use(ItemAmount(ItemCodes::Energy, 3, false));
  EXPECT_TRUE(dot.activeSelf());
  // Completing the quest raises no event, so the dot is judged again only at the next energy
  // change: 1 held keeps it on, 0 puts it out.
  tutorial.completedStepIds.push_back(300);
  Give(ItemCodes::Energy, 1);
  EXPECT_TRUE(dot.activeSelf());
  InventoryManager::Instance().Use(ItemAmount(ItemCodes::Energy, 1, false));
  EXPECT_FALSE(dot.activeSelf());
}

TEST_F(ManagerFixture, CoinChangesWithinAFrameFoldIntoOneStatUpdateNextFrame) {
  // Quest 400 is done, otherwise the stat dot would be left as it is and the test would show
  // nothing.
  QuestsOpen({400});
  world.Step();
  // Lit by hand, so that the recomputation shows as the dot going out.
  manager->Btn_Menu_Stat->redDot->SetActive(true);
  // Five gains raise five events but only set one dirty flag; the next frame does the work once
  // and clears it.
  for (int i = 0; i < 5; ++i) Give(ItemCodes::Coin, 100);
  EXPECT_TRUE(manager->statRedDotDirty);
  EXPECT_TRUE(Dot(manager->Btn_Menu_Stat)) << "not recomputed within the frame";
  world.Step();
  EXPECT_FALSE(manager->statRedDotDirty);
  EXPECT_FALSE(Dot(manager->Btn_Menu_Stat)) << "no unlocked character holds a unit";
}

TEST_F(ManagerFixture, ADestroyedManagerLeavesTheItemEvents) {
  world.Step();
  auto& items = GameEvents::Get().onItemChanged;
  // Energy has one listener and soul two, as soul moves both the stat dot and the reborn dot.
  EXPECT_EQ(items.CountFor(ItemCodes::Energy), 1u);
  EXPECT_EQ(items.CountFor(ItemCodes::Soul), 2u);
  world->Destroy(&manager->gameObject());
  // The destruction takes effect in the frame, so the listeners are counted after it.
  world.Step();
  EXPECT_EQ(items.CountFor(ItemCodes::Energy), 0u);
  EXPECT_EQ(items.CountFor(ItemCodes::Coin), 0u);
  EXPECT_EQ(items.CountFor(ItemCodes::Soul), 0u);
  EXPECT_EQ(TutorialViews::MainCanvasGroup(), nullptr);
  // A listener left behind would be called on the destroyed manager here.
  Give(ItemCodes::Soul, 5);
}

// The set-up scene's game manager, player and canvas after a new player's load, with the guide quests of
// the red dots in the catalogue, none of them done.
struct RedDotFixture : testing::Test {
  eng::TestWorld world;
  std::vector<std::string>& journal = world.journal();
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  eng::Camera* camera = nullptr;
  void SetUp() override {
    // The set-up order matters: content and save settings first, then canvas and game, one frame
    // for their starts, and the record after that. The quests are added last, to the game's own
    // tutorial manager.
    content::RegisterContent(world.world());
    JCore_UI::Instance();
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    manager = &testboot::BuildMainCanvas(world);
    game = &testboot::BuildGameWithPlayer(world);
    player = game->Player.Get();
    eng::SceneObject& follow = world.Spawn("FollowCam");
    // The camera sits on a child of the follow object, so the manager has to look below FollowCam
    // to find it.
    camera = &world.Spawn("Camera", &follow).AddComponent<eng::Camera>();
    game->FollowCam = &follow.AddComponent<eng::CanvasGroup>();  // the follow camera carries the camera
    world.Step();
    ASSERT_TRUE(testboot::LoadRecord(world));
    for (int32_t id : {300, 60, 70, 52, 400, 600})
      game->TutorialManager->AddStep(
          id, std::make_unique<fakes::FixtureStep>("q", 1, ItemAmount(), "", &journal));
    world.Step();
  }
  // Only marks the quest. No event is raised, so a dot changes at the next item, unit or supply
  // event and not here.
  void Done(int32_t quest) { game->TutorialManager->completedStepIds.push_back(quest); }
  // Counted from 0. Slot 0 is open and holds a unit for a new player, which the stat test checks
  // before it relies on it.
  Character& Slot(int32_t i) { return *player->CharacterManager->GetCharacter(i); }
  bool Dot(const eng::Ref<Btn_Menu_Town>& button) const { return button->redDot->activeSelf(); }
  static void Give(int code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
};

TEST_F(RedDotFixture, TheCanvasIsBoundToTheFollowCamerasCamera) {
  EXPECT_EQ(manager->canvas->worldCamera().Get(), camera);
  // The distance is written out here, so changing kPlaneDistance fails this test.
  EXPECT_EQ(manager->canvas->planeDistance(), -150);
}

TEST_F(RedDotFixture, ADestroyedManagerLeavesTheSquadsEvents) {
  // Others may listen to these events too, so the test looks for one listener fewer and not for
  // none.
  const size_t unit_listeners = Slot(4).unitChanged.Count();
  const size_t supply_listeners = game->SupplyItemManager->onChanged.Count();
  world->Destroy(&manager->gameObject());
  world.Step();
  EXPECT_EQ(Slot(4).unitChanged.Count(), unit_listeners - 1);
  EXPECT_EQ(game->SupplyItemManager->onChanged.Count(), supply_listeners - 1);
  // Raises the unit event once more, now without the manager; a leftover listener would run here
  // or in the next frame.
  Slot(4).SetUnit(nullptr);
  world.Step();
}

TEST_F(RedDotFixture, StatDotLightsForTheCheapestLevelOfAnOpenCharacterWithAUnit) {
  Done(400);
  ASSERT_FALSE(Slot(0).IsLocked());
  ASSERT_NE(Slot(0).unit, nullptr);
  Slot(0).coinLevel = 5;
  // One coin short keeps the dot off and the last coin lights it, so holding exactly the cost is
  // enough. The new player's wallet must start without coins for this to hold.
  Give(ItemCodes::Coin, Balance::GetUnitCoinLevelCost(5) - 1);
  world.Step();
  EXPECT_FALSE(Dot(manager->Btn_Menu_Stat));
  Give(ItemCodes::Coin, 1);
  world.Step();
  EXPECT_TRUE(Dot(manager->Btn_Menu_Stat));

  Slot(0).SetUnit(nullptr);  // no open character holds a unit: nothing is found, the dot goes off
  Done(600);
  // Plenty of soul, with its quest done, still lights nothing, because no character is left whose
  // level could be bought. The gain also supplies the event.
  Give(ItemCodes::Soul, 1e12);
  world.Step();
  EXPECT_FALSE(Dot(manager->Btn_Menu_Stat));
}

TEST_F(RedDotFixture, SoulLevelsCountOnlyOnceTheirQuestIsDone) {
  Done(400);
  // Lifts the price of the coin level, so that only the soul level can light the dot.
  Slot(0).coinLevel = 100;
  Slot(0).soulLevel = 3;
  Give(ItemCodes::Soul, Balance::GetUnitSoulLevelCost(3));
  world.Step();
  EXPECT_FALSE(Dot(manager->Btn_Menu_Stat)) << "quest 600 not done";
  Done(600);
  // The price of level 3 was already held; this single soul is given for its event, which makes
  // the manager see the finished quest.
  Give(ItemCodes::Soul, 1);
  world.Step();
  EXPECT_TRUE(Dot(manager->Btn_Menu_Stat));
}

TEST_F(RedDotFixture, UnitDotShowsAnOpenSlotWithoutAUnitAfterTheFrame) {
  Slot(3).SetLocked(false);
  Slot(3).SetUnit(nullptr);
  world.Step();
  EXPECT_FALSE(Dot(manager->Btn_Menu_Unit)) << "quest 60 not done";
  Done(60);
  // The slot is already empty, yet setting it again raises the event that the dot needs after the
  // quest was marked. Two calls in one frame lead to one update in the next.
  Slot(3).SetUnit(nullptr);
  Slot(3).SetUnit(nullptr);
  EXPECT_FALSE(Dot(manager->Btn_Menu_Unit)) << "after the frame";
  world.Step();
  EXPECT_TRUE(Dot(manager->Btn_Menu_Unit));
  // No open slot is left without a unit, so the dot goes out.
  Slot(3).SetUnit(Slot(0).unit);
  world.Step();
  EXPECT_FALSE(Dot(manager->Btn_Menu_Unit));
}

TEST_F(RedDotFixture, SupplyDotShowsAKindWithAFreeSlot) {
  Done(70);
  // Raised by hand, since marking the quest does not make the manager look.
  game->SupplyItemManager->onChanged.Invoke();
  world.Step();
  EXPECT_TRUE(Dot(manager->Btn_Menu_Supply)) << "nothing equipped, one slot";
}

TEST_F(RedDotFixture, RebornDotNeverLightsForUpgradesAtTheirMaximum) {
  Done(52);
  StatManager& stats = *player->Stat;
  // An upgrade at its maximum can't be bought, so it has to be left out however much soul is held.
  for (auto& upgrade : stats.soulStats) upgrade->SetLevel(upgrade->MaxLevel());
  Give(ItemCodes::Soul, 1e15);
  // No frame is run here: unlike the stat and unit dots, the reborn dot is settled inside the item
  // event.
  EXPECT_FALSE(Dot(manager->Btn_Menu_Reborn));
  // Setting a level lights nothing by itself; the soul given next raises the event, and one
  // upgrade below its maximum is enough.
  stats.soulStats[2]->SetLevel(0);
  Give(ItemCodes::Soul, 1);
  EXPECT_TRUE(Dot(manager->Btn_Menu_Reborn));
}

TEST(UiManagerWiring, TheSetupSceneHoldsTheCanvasAndTheSquadSceneShowsItsScreens) {
  eng::TestWorld world;
  content::RegisterContent(world.world());
  BuildSettings::Get().cloudSave = false;
  BuildSettings::Get().serverSave = false;
  // Loaded additively, then the mine is loaded in the default mode; the canvas has to outlive that
  // change, which the pointer comparison below confirms.
  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  UI_Manager* ui = UI_Manager::Find();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->UI_Resource && ui->UI_Town_Controller && ui->UI_Controller);
  EXPECT_EQ(ui->UI_Town_Controller->panelMenus.size(), 10u);
  // Goes over the addresses of the references, checking first that the button is wired and then
  // that it has its dot.
  for (const auto* button : {&ui->Btn_Menu_Contents, &ui->Btn_Menu_Shop, &ui->Btn_Menu_Stat,
                             &ui->Btn_Menu_Unit, &ui->Btn_Menu_Supply, &ui->Btn_Menu_Reborn})
    EXPECT_TRUE(*button && (*button)->redDot);
  world.Step();
  EXPECT_EQ(TutorialViews::MainCanvasGroup(), ui->CanvasGroup.Get());
  // Hides the screens first, so that finding them active later can only come from the mine scene
  // showing them.
  ui->CloseAll();
  ASSERT_TRUE(world.LoadScene(content::kMineScene));
  world.Step();
  EXPECT_EQ(UI_Manager::Find(), ui);
  EXPECT_TRUE(ui->UI_Resource->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Town_Controller->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Controller->gameObject().activeSelf());
  EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
  // Floor 0 and 0 m are the state without a loaded record.
  EXPECT_EQ(ui->UI_Controller->TextMoveAmount->text(), "광산 0층 - 0m") << "before any load";
  // There is no fixture here to clear the static group, and the world ends with this test.
  TutorialViews::SetMainCanvasGroup(nullptr);
}

}  // namespace
}  // namespace game
