// The game's start: what it makes, the order of its set-up and of the saved parts, the coins of a
// frame as one grant, the saves on pause and quit, the tutorial's ore rule and the quit panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JObjectManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/items/AdsTimer.h"
#include "game/data/items/AttendanceCalendar.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemChange.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/DamageTextStyleTable.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/MineController.h"
#include "tests/game/GameBoot.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

using testing::ElementsAre;

namespace game {
namespace {

// Puts a comma before each name after the first, so {"A", "B"} gives "A,B". One text lets a test
// compare names and order at once, and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

// The mine as the game manager starts it: what held at its set-up.
class RecordingMine : public IMineController {
 public:
  // Both pointers are borrowed. The journal belongs to the fixture, and the manager is read only
  // when Setup runs.
  explicit RecordingMine(std::vector<std::string>* journal, GameManager* manager)
      : journal_(journal), manager_(manager) {}
  // The entry is a snapshot taken inside the start, so it proves which steps came before the mine.
  // A check after the frame could not: the world is shown at this moment and hidden again once the
  // start is over.
  void Setup() override {
    eng::SceneObject* world_root = manager_->Worlds[0].Get();
    journal_->push_back("mine: damage styles " +
                        std::to_string(DamageTextStyleTable::Instance().labels.size()) + ", grade Z " +
                        std::string(GradeInfo::IsRegistered(9) ? "set" : "unset") + ", world " +
                        (world_root && world_root->activeSelf() ? "shown" : "hidden") + ", saved parts " +
                        std::to_string(SaveManager::Instance().registry.OwnerCount()));
  }
  // A fixed rule in place of real tiles: at z = 100 there are 900 ahead. No target is ever found.
  float GetDistanceAhead(float z) const override { return 1000 - z; }
  JUnit* FindTarget(const eng::Vector3&) override { return nullptr; }

 private:
  std::vector<std::string>* journal_;
  GameManager* manager_;
};

// Writes down the saved part registered last at the moment of Init, which fixes the place of the
// call in the start order. The registry must not be empty then; the box levels registered at
// creation see to that.
class RecordingShop : public IShopDataManager {
 public:
  explicit RecordingShop(std::vector<std::string>* journal) : journal_(journal) {}
  void Init() override {
    journal_->push_back("shop after " + SaveManager::Instance().registry.OwnerNames().back());
  }
  bool IsProductBought(const std::string&) const override { return false; }

 private:
  std::vector<std::string>* journal_;
};

// A component rather than a plain object, because it is spawned into the scene. Its journal
// therefore comes through a field, which must be set before the first frame, as Init writes
// through it unchecked.
class RecordingBonus : public eng::Component, public IBonusController {
  ENG_COMPONENT(RecordingBonus)

 public:
  void Init() override {
    journal->push_back("bonus after " + SaveManager::Instance().registry.OwnerNames().back());
  }
  std::vector<std::string>* journal = nullptr;
};

// The draw levels of the three supply box types and of the unit box register themselves when the
// shop data makes its products, at the manager's creation.
constexpr const char* kBoxProgresses = "SupplyBoxProgress 1,SupplyBoxProgress 2,SupplyBoxProgress 3,UnitBoxProgress,";

// Prepares the content and the core UI before a manager exists, and leaves creating the manager to
// each test, so that a test can look at the state before the start, after it, or without the
// fakes.
struct GameManagerTest : testing::Test {
  GameManagerTest() {
    content::RegisterContent(world.world());
    JCore_UI::Instance();
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
  }
  // The set-up scene's manager and player, with the fakes plugged in at creation; the start comes with
  // the next frame.
  void Create() {
    manager = &content::BuildGameManager(world.world());
    manager->MineController = std::make_unique<RecordingMine>(&journal, manager);
    manager->ShopDataManager = std::make_unique<RecordingShop>(&journal);
    auto& bonus = world.Spawn("BonusController").AddComponent<RecordingBonus>();
    bonus.journal = &journal;
    manager->BonusController = &bonus;
    manager->Worlds[0] = &world.Spawn("World_Mine");
    player = &content::BuildPlayer(world.world());
    manager->Player = player;
  }
  // The save cycle's load with no saved record, and saving opened as the login does.
  void LoadAndLogin() {
    // A failed ASSERT leaves only this helper, not the calling test. Saving then stays blocked,
    // and the checks for a written save fail as well.
    ASSERT_TRUE(testboot::LoadRecord(world));
    GameConfig::Get().saveBlocked = false;
  }

  // The scene objects live in this world; manager and player below only point into it and stay
  // null until a test creates them.
  eng::TestWorld world;
  std::vector<std::string> journal;
  GameManager* manager = nullptr;
  PlayerController* player = nullptr;
};

// No frame is run here, so everything checked must exist from creation alone, before the start.
TEST_F(GameManagerTest, CreationMakesThePlainManagers) {
  Create();
  EXPECT_NE(manager->Attendance_Month, nullptr);
  EXPECT_NE(manager->Attendance_New, nullptr);
  EXPECT_EQ(manager->Attendance_Month->Key(), 20);
  EXPECT_EQ(manager->Attendance_New->Key(), 25);
  EXPECT_NE(manager->SupplyItemManager, nullptr);
  EXPECT_NE(manager->BossManager, nullptr);
  EXPECT_NE(manager->InfiniteMineManager, nullptr);
  EXPECT_NE(manager->GoldenTempleManager, nullptr);
  EXPECT_NE(manager->BlockManager, nullptr);
  EXPECT_EQ(TutorialLinks::Tutorial(), manager->TutorialManager.get());
  // The box levels and the advertisement timer registered themselves at once.
  EXPECT_EQ(Joined(SaveManager::Instance().registry.OwnerNames()), std::string(kBoxProgresses) + "AdsTimer");
  EXPECT_EQ(manager->adsTimer->saveKey, 101);
  EXPECT_EQ(GameManager::Instance(), manager);
}

// The first manager has already started when the second appears, and a further frame gives the
// second its chance to start, so both its creation and its start are covered.
TEST_F(GameManagerTest, ASecondManagerMakesAndStartsNothing) {
  Create();
  world.Step();
  auto& second = world.Spawn("GameManager").AddComponent<GameManager>();
  world.Step();
  EXPECT_EQ(second.adsTimer, nullptr);
  EXPECT_EQ(second.TutorialManager, nullptr);
  EXPECT_EQ(GameManager::Instance(), manager);
  // The start of the first manager added this one action; a start of the second would have made it
  // two.
  EXPECT_EQ(BackKeyHandler::Instance().backActions().size(), 1u);
  EXPECT_EQ(second.ShopDataManager, nullptr);
  EXPECT_EQ(SaveManager::Instance().registry.OwnerNames().front(), "SupplyBoxProgress 1");
  // A part registered twice would leave this message in the log.
  EXPECT_EQ(world.log().Count("이미 등록된 ISaveFile"), 0);
}

// Combines two kinds of evidence: the journal shows what was ready when each fake was called, and
// the registry shows the order in which the saved parts joined.
TEST_F(GameManagerTest, StartRunsItsStepsInOrderAndRegistersTheSavedPartsInInitOrder) {
  Create();
  world.Step();
  // Stops the test here if a fake was not called, since the entries are read by index below.
  ASSERT_EQ(journal.size(), 3u);
  // The five saved parts are the three supply boxes, the unit box and the advertisement timer, all
  // registered at creation. The mine is thus set up before the start registers any further part.
  EXPECT_EQ(journal[0], "mine: damage styles 4, grade Z set, world shown, saved parts 5");
  const DamageTextStyleTable& styles = DamageTextStyleTable::Instance();
  const struct {
    int32_t kind;
    const char* label;
    const std::optional<eng::ColorGradient>& gradient;
  } kStyles[] = {{0, "", manager->damageTextColor_normal},
                 {1, "치명타", manager->damageTextColor_critical},
                 {2, "치명차x2", manager->damageTextColor_transcendence},
                 {3, "치명타x3", manager->damageTextColor_critical3}};
  for (const auto& c : kStyles) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(styles.labels.at(c.kind).korean, c.label);
    // Two empty optionals compare equal, so the gradient must be known to exist before the
    // comparison below means anything.
    ASSERT_TRUE(c.gradient.has_value());
    EXPECT_EQ(styles.GetGradient(c.kind), c.gradient);
  }
  // The mine's entry saw this world shown, so the start must hide it after the mine's set-up.
  EXPECT_FALSE(manager->Worlds[0]->activeSelf());
  for (int32_t g = 0; g < GradeInfo::kGradeCount; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(GradeInfo::Get(g).name, GradeInfo::kLetters[static_cast<size_t>(g)]);
    EXPECT_EQ(GradeInfo::Get(g).colorGradient, GradeInfo::StandardGradient(g));
  }
  // EquipBoxManager is the last part before TutorialManager in the full list below, so the shop
  // comes between the two.
  EXPECT_EQ(journal[1], "shop after EquipBoxManager");
  EXPECT_EQ(journal[2], "bonus after game::AttendanceNew");
  world.Step();  // the inventory registers once the frame of its first use has ended
  EXPECT_EQ(Joined(SaveManager::Instance().registry.OwnerNames()),
            std::string(kBoxProgresses) +
            "AdsTimer,BossManager,InfiniteMineManager,GoldenTempleManager,BlockManager,SupplyItemManager,"
            "game::JSoundManager,OptionsSaveFile,StatManager,RecordManager,MovingController,CharacterManager,"
            "UnitManager,EquipItemManager,WeaponEnhanceManager,EquipBoxManager,TutorialManager,"
            "game::AttendanceMonth,game::AttendanceNew,InventoryManager");
}

// Create is not used: there is no player, no fake and no bonus controller. The player's parts are
// therefore absent from the list, while the other managers keep their order.
TEST_F(GameManagerTest, WithoutPluggedPartsTheStartSkipsThem) {
  // The mine is the manager's own; its tiles come from the pool as the set-up scene fills it.
  JObjectManager::Instance()->RegistObject(
      MineController::kPoolKey,
      *world->LoadTemplate(std::string(content::kMineFolder) + content::kMapTilePoolName), 0);
  manager = &content::BuildGameManager(world.world());
  world.Step();
  // The shop data registers its one-time products where the player's parts would come.
  EXPECT_EQ(Joined(SaveManager::Instance().registry.OwnerNames()),
            std::string(kBoxProgresses) +
            "AdsTimer,BossManager,InfiniteMineManager,GoldenTempleManager,BlockManager,SupplyItemManager,"
            "game::JSoundManager,OptionsSaveFile,OneTimeProduct 광고 제거 패키지,OneTimeProduct 보급선 자동 클릭,"
            "OneTimeProduct 시간 가속패스,OneTimeProduct 다이아 패스,TutorialManager,game::AttendanceMonth,"
            "game::AttendanceNew,InventoryManager");
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Error), testing::IsEmpty());
  // Without a player the coins come unscaled.
  auto coins = InventoryManager::Instance().GetEntry(ItemCodes::Coin);
  // Measured against the starting amount, so the check does not depend on what a new player owns.
  const double start = coins->GetAmount();
  manager->InsertCoin(3);
  world.Step();
  EXPECT_DOUBLE_EQ(coins->GetAmount() - start, 3);
}

// Runs without a frame: the presets must already be on the manager when it is created.
TEST_F(GameManagerTest, TheGradePresetsAreWhatTheBalanceHandsOut) {
  Create();
  for (int32_t g = 0; g < GradeInfo::kGradeCount; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(Balance::GetGradeColor(*manager, g), GradeInfo::StandardGradient(g));
  }
}

TEST_F(GameManagerTest, TheCoinsOfOneFrameArriveAsOneScaledGrant) {
  Create();
  world.Step();
  // The source is given in percent but read as a factor: 200 becomes 2. The next line stops the
  // test if that does not hold, since the sums below rest on it.
  player->Ability().GetAbility(GameManager::kCoinGainCode)->SetSource(0, 200);  // percent
  ASSERT_DOUBLE_EQ(player->Ability().GetValueOr(GameManager::kCoinGainCode, 0), 2);
  auto coins = InventoryManager::Instance().GetEntry(ItemCodes::Coin);
  const double start = coins->GetAmount();
  int grants = 0;
  // Counts change events, because the total alone cannot tell one grant of 14 from two of 6 and 8.
  GameEvents::Get().onItemChanged.AddListener(
      ItemCodes::Coin,
      eng::Callback<ItemChange>(eng::CallbackKey{this, &grants}, [&](ItemChange) { ++grants; }), false);
  // Only 3 and 4 are collected, giving 7. Zero adds nothing, and -2 is ignored, as it would
  // otherwise leave 5.
  for (double amount : {3.0, 4.0, 0.0, -2.0}) manager->InsertCoin(amount);
  EXPECT_DOUBLE_EQ(manager->pendingCoins, 7);
  world.Step();
  // 7 collected coins times the factor 2.
  EXPECT_DOUBLE_EQ(coins->GetAmount() - start, 14);
  EXPECT_EQ(grants, 1);
  EXPECT_DOUBLE_EQ(manager->pendingCoins, 0);
  // A frame whose scaled sum is below 1 grants nothing, and its coins are gone.
  manager->InsertCoin(0.25);
  world.Step();
  EXPECT_DOUBLE_EQ(coins->GetAmount() - start, 14);
  EXPECT_EQ(grants, 1);
  EXPECT_DOUBLE_EQ(manager->pendingCoins, 0);
}

TEST_F(GameManagerTest, PauseAndQuitSaveAndResumeDoesNot) {
  Create();
  world.Step();
  // Loaded after the first frame, when the start has registered the parts that take their data
  // from the record.
  LoadAndLogin();
  auto& registry = SaveManager::Instance().registry;
  const struct {
    const char* what;
    bool paused;
    bool quit;
    bool saves;
  } kCases[] = {{"pause", true, false, true}, {"resume", false, false, false}, {"quit", false, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case; otherwise the text written at "pause" would still be there at
    // "resume" and look like a save.
    registry.SetText(SaveKeys::MoveFloor, "");  // the moving controller writes it back at every save
    if (c.quit) {
      world->SendApplicationQuit();
    } else {
      world->SendApplicationPause(c.paused);
    }
    EXPECT_EQ(!registry.GetText(SaveKeys::MoveFloor).empty(), c.saves);
  }
}

TEST_F(GameManagerTest, StepSixtyOneDoneTurnsTheOreRuleOffAtTheNextStepChange) {
  std::vector<std::string> step_journal;
  Create();
  // Added before the first frame, so the step is already known when the start runs.
  manager->TutorialManager->AddStep(GameManager::kOreRuleStep,
                                    std::make_unique<fakes::FixtureStep>(
                                        "61", 1, ItemAmount(ItemCodes::Coin, 1, false), "", &step_journal));
  world.Step();
  EXPECT_TRUE(GameConfig::Get().tutorialOreRule) << "every start has the rule on";
  manager->TutorialManager->onChanged.Invoke();
  EXPECT_TRUE(GameConfig::Get().tutorialOreRule) << "step 61 is not done yet";
  // Writing the id straight into the list raises no event, which separates the step being done
  // from the change being announced.
  manager->TutorialManager->completedStepIds.push_back(GameManager::kOreRuleStep);
  EXPECT_TRUE(GameConfig::Get().tutorialOreRule) << "nothing happens before the next step change";
  manager->TutorialManager->onChanged.Invoke();
  EXPECT_FALSE(GameConfig::Get().tutorialOreRule);
}

TEST_F(GameManagerTest, WithNoScreenActionTheBackKeyOpensTheQuitPanel) {
  Create();
  world.Step();
  JCore_UI_Quit& quit = *JCore_UI::Instance()->JCore_UI_Quit;
  ASSERT_FALSE(quit.gameObject().activeSelf());
  // The only action is the manager's own from its start, so the key press below must reach that
  // one.
  ASSERT_EQ(BackKeyHandler::Instance().backActions().size(), 1u);
  BackKeyHandler::Instance().OnBackKey();
  EXPECT_TRUE(quit.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
