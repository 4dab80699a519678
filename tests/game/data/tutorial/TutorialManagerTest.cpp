/*
 * Runs the guide quests from setup through loading, selection, claim and save inside a booted test
 * world. The fixture steps, the recording panel and the onChanged listener write into one shared
 * journal, so a test can check the order of effects across them. The catalogue holds the ids 0, 2
 * and 800 in that order, and the current step is the first one not yet claimed. A selection asked
 * for by LoadData waits until the Mine scene is up. Claims leave through the game server slot,
 * which holds a recording server unless a test creates the real client.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServer.h"
#include "tests/game/RecordingGameServer.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

using fakes::Fixture;
using fakes::FixtureCatalogue;

// Derives from eng::Lifetime as well, because SetUp ties the panel registration to a callback
// owner made from that base.
class RecordingPanel : public ITutorialPanel, public eng::Lifetime {
 public:
  explicit RecordingPanel(std::vector<std::string>* journal) : journal(journal) {}
  void UpdateUI() override { journal->push_back("panel UpdateUI"); }
  void ShowGuidePointer(bool show) override { journal->push_back(show ? "pointer on" : "pointer off"); }
  std::vector<std::string>* journal;
};

// Stands in the core UI's box slot; while its flag is set, selecting a step must not show the
// pointer.
class ForcedBox : public eng::Component, public ITutorialBox {
  ENG_COMPONENT(ForcedBox)

 public:
  bool Forced() const override { return forced; }
  void SetForced(bool f) override { forced = f; }
  bool forced = false;
};

// Counts the saves that reach the saved objects.
class SaveCounter : public ISaveFile {
 public:
  void SaveData() override { ++saves; }
  void LoadData() override {}
  int saves = 0;
};

// The game as far as the guide quests see it: booted into the login scene, with the core popups, the
// item names, a recording game server and the squad's depth counter.
struct TutorialManagerTest : testing::Test {
  // Must stay the first member: journal is a reference into it and panel takes the journal's
  // address. Members die in reverse order, so the manager goes before the world.
  eng::TestWorld world;
  std::vector<std::string>& journal = world.journal();
  fakes::RecordingGameServer server;
  MoveAmountController depth;
  RecordingPanel panel{&journal};
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  TutorialManager manager;

  void SetUp() override {
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();  // the core UI, as the set-up scene places it
    // The name is captured by value, since the builder can run after the loop variable is gone.
    // Loading "Mine" creates the root object "MineRoot".
    for (const char* name : {"Login", "Mine"})
      world->RegisterScene(
          name, [name](eng::World& w, eng::Scene&) { w.CreateObject(std::string(name) + "Root"); });
    auto& scenes = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
    scenes.mainScene = "Login";
    // The boot takes several frames; the limit of 200 makes a boot that never finishes fail the
    // test instead of hanging it.
    ASSERT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 200));
    // These names appear in the reward notices that the claim tests compare as whole texts.
    ItemRegistry::Register(ItemCodes::WeaponBox, "장비상자");
    ItemRegistry::Register(ItemCodes::Dia, "다이아");
    ItemRegistry::Register(ItemCodes::Coin, "코인");
    depth.LoadTexts("", "");
    PlayerLinks::Set(&depth, nullptr, eng::CallbackOwner::Of(&depth));
    TutorialViews::SetPanel(&panel, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&panel)));
    // Reads the id while the event fires, so an entry such as "changed 2" also shows that the
    // manager had already switched steps by then.
    manager.onChanged.Add([this] { journal.push_back("changed " + std::to_string(manager.currentStepId)); });
  }
  // The links and the views hold pointers to depth and panel, which are members of this fixture
  // and are destroyed right after this.
  void TearDown() override {
    PlayerLinks::Clear();
    TutorialViews::SetPanel(nullptr, {});
  }

  void EnterMine() {
    JSceneManager::Instance()->LoadScene("Mine");
    // Both conditions count: the scene's name has to have switched and its loading has to be
    // finished.
    ASSERT_TRUE(world.RunUntil(
        [] { return JSceneManager::Instance()->IsSceneNow("Mine") && GameConfig::Get().sceneLoaded; }, 200));
  }
  // A new player: Setup, an empty load, then the mine.
  void StartNewPlayer() {
    manager.Setup(FixtureCatalogue(&journal));
    manager.LoadData();
    EnterMine();
    // Drops the entries of the first selection, so a test sees only what its own actions add.
    journal.clear();
  }
  // The text under a key in a saved record's pairs.
  static std::string SavedText(const JSaveFile& file, int32_t key) {
    // userData is a flat list that alternates key and value. The bound i + 1 handles an empty list
    // and a key without a value at the end.
    for (size_t i = 0; i + 1 < file.userData.size(); i += 2)
      if (file.userData[i] == eng::ToText(key)) return file.userData[i + 1];
    // Differs from an empty text, so a key that was never written cannot pass for one saved empty.
    return "<missing>";
  }
  std::string NoticeText() {
    JCore_UI* ui = JCore_UI::Instance();
    return ui && ui->UI_Notice && ui->UI_Notice->textMsg ? ui->UI_Notice->textMsg->text() : "";
  }
};

// Loading in the login scene leaves a selection pending. The manager stays without a step and the
// journal empty until the mine is entered, and two loads still give a single set of entries.
TEST_F(TutorialManagerTest, TheFirstSelectionWaitsForTheMine) {
  manager.Setup(FixtureCatalogue(&journal));
  // Setup enters the manager in the save registry, which is how its lists are later loaded and
  // saved.
  EXPECT_EQ(registry.OwnerCount(), 1u);
  EXPECT_EQ(manager.currentStepId, 0);  // before any selection: id 0 reads as current
  EXPECT_TRUE(manager.IsCurrentStep(0));
  manager.LoadData();
  manager.LoadData();  // one pending selection, not two
  world.RunFrames(3);
  EXPECT_EQ(manager.currentStep, nullptr);
  EXPECT_THAT(journal, IsEmpty());
  EnterMine();
  // The order is part of the check: the step begins, then the pointer shows, then listeners hear
  // of the change.
  EXPECT_THAT(journal, ElementsAre("Begin 가이드 퀘스트 1", "pointer on", "changed 0"));
  EXPECT_EQ(manager.currentStep, manager.GetStep(0));
  EXPECT_EQ(manager.currentStep->title, "가이드 퀘스트 1");
}

// With the mine already up there is nothing to wait for. Id 0 is listed as claimed, so the next in
// catalogue order, 2, is selected inside LoadData.
TEST_F(TutorialManagerTest, LoadingInTheMineSelectsAtOnce) {
  manager.Setup(FixtureCatalogue(&journal));
  EnterMine();
  registry.SetText(SaveKeys::TutorialCompleted, "{0}");
  manager.LoadData();
  EXPECT_EQ(manager.currentStepId, 2);
  EXPECT_THAT(journal, ElementsAre("Begin 가이드 퀘스트 2", "pointer on", "changed 2"));
}

// Follows one claim through all its effects: the event sent, the reward paid, the notice, the next
// selection and a single save. A second claim then checks the time between claims.
TEST_F(TutorialManagerTest, AClaimReportsPaysSelectsTheNextAndSaves) {
  // A new player as the login makes one: an empty record applied, saving allowed, local file only.
  BuildSettings::Get().cloudSave = false;
  BuildSettings::Get().serverSave = false;
  manager.Setup(FixtureCatalogue(&journal));
  SaveCounter counter;
  // The counter sits in the same registry as the manager, so one pass over the saved objects
  // raises it by one.
  registry.Register(&counter);
  // Applying the record also loads the registered objects, which leaves the manager's selection
  // pending for the mine; the test never calls LoadData itself.
  registry.ApplySaveFile(std::make_shared<JSaveFile>());
  GameConfig::Get().saveBlocked = false;
  EnterMine();
  ASSERT_EQ(manager.currentStepId, 0);
  journal.clear();
  JTimeManager::Instance()->playTimeSeconds = 754;
  depth.SetMetres(37.8f);
  // Step 0 needs 7, so 6 is the largest progress that must still be refused.
  Fixture(manager, 0)->progress = 6;
  manager.Complete();  // not done yet: nothing happens
  EXPECT_THAT(server.sent, IsEmpty());
  EXPECT_THAT(journal, IsEmpty());

  Fixture(manager, 0)->progress = 7;
  manager.Complete();
  // The text joins title, description, play time, seconds since the last claim and depth. With no
  // earlier claim both times are 754, and 37.8 metres are cut to 37.
  EXPECT_THAT(server.sent,
              ElementsAre(fakes::SentEvent{"600", "가이드 퀘스트 1_모든 장비를 착용하세요_754_754_37", ""}));
  EXPECT_EQ(InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox)->GetAmount(), 10);
  EXPECT_EQ(NoticeText(), "장비상자 10개 획득!");
  // The old step ends before the next one begins, and listeners are told once, after both.
  EXPECT_THAT(journal,
              ElementsAre("End 가이드 퀘스트 1", "Begin 가이드 퀘스트 2", "pointer on", "changed 2"));
  EXPECT_THAT(manager.completedStepIds, ElementsAre(0));
  EXPECT_EQ(manager.currentStepId, 2);
  EXPECT_TRUE(manager.IsStepDone(0));
  EXPECT_FALSE(manager.IsStepDone(2));
  EXPECT_TRUE(manager.IsCompletedOrCurrent(2));
  // 800 is in the catalogue but neither claimed nor current, so it is still closed.
  EXPECT_FALSE(manager.IsCompletedOrCurrent(800));

  // One save, with the claim in it.
  EXPECT_EQ(counter.saves, 1);
  // Only the claimed id is stored. Step 2 is current but not listed; a load finds it again as the
  // first unclaimed one.
  EXPECT_EQ(registry.GetText(SaveKeys::TutorialCompleted), "{0}");
  EXPECT_EQ(registry.GetText(SaveKeys::TutorialCounters), "{}");
  // Reads the record back from local storage, since the registry texts alone would not show that
  // the save reached it.
  const std::optional<JSaveFile> saved = SaveManager::Instance().localStorage.Load();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(SavedText(*saved, SaveKeys::TutorialCompleted), "{0}");
  EXPECT_EQ(SavedText(*saved, SaveKeys::TutorialCounters), "{}");

  // The next claim reports the play time since this one.
  JTimeManager::Instance()->playTimeSeconds = 874;
  Fixture(manager, 2)->progress = 5;
  manager.Complete();
  // 874 is the total play time and 874 - 754 = 120 the seconds since the first claim.
  EXPECT_EQ(server.sent.back().text1, "가이드 퀘스트 2_광물을 파괴 하세요_874_120_37");
  EXPECT_EQ(NoticeText(), "다이아 500개 획득!");
}

TEST_F(TutorialManagerTest, TheClaimGoesToTheGameServerClient) {
  // The real client, signed in, with a server that refuses: the line waits for the next connection.
  eng::LoopbackServer refused;
  refused.Refuse();
  // The address is set before the client is first requested in this test, so the client finds the
  // refusing server.
  BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(refused.port()), "");
  eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>().SetSignedIn(true);
  JServer* client = JServer::Instance();
  // The real client has taken over the slot from the recording server, which is why server.sent
  // stays empty to the end.
  ASSERT_EQ(GameServerSlot::Get(), client);
  StartNewPlayer();
  JTimeManager::Instance()->playTimeSeconds = 754;
  depth.SetMetres(37);
  Fixture(manager, 0)->progress = 7;
  manager.Complete();
  EXPECT_EQ(manager.currentStepId, 2);  // the claim goes on without the server
  // Has to be an ASSERT: front() on an empty queue would be undefined behaviour.
  ASSERT_EQ(client->pendingMessages.size(), 1u);
  const eng::JsonParseResult line = eng::ParseJson(client->pendingMessages.front().line, 1 << 16);
  ASSERT_TRUE(line.ok());
  EXPECT_EQ(line.value["eventCode"], "600");
  EXPECT_EQ(line.value["jsonData"], "가이드 퀘스트 1_모든 장비를 착용하세요_754_754_37");
  EXPECT_EQ(line.value["jsonData2"], "");
  EXPECT_THAT(server.sent, IsEmpty());
}

// With 0 and 2 already claimed only 800 is left. Claiming it ends the step without a new Begin or
// pointer entry; id -1 with a null step means that none is current.
TEST_F(TutorialManagerTest, ClaimingTheLastStepLeavesNoneCurrent) {
  registry.SetText(SaveKeys::TutorialCompleted, "{0,2}");
  StartNewPlayer();
  ASSERT_EQ(manager.currentStepId, 800);
  Fixture(manager, 800)->progress = 1;
  manager.Complete();
  EXPECT_EQ(manager.currentStepId, -1);
  EXPECT_EQ(manager.currentStep, nullptr);
  EXPECT_THAT(journal, ElementsAre("End 가이드 퀘스트 3", "changed -1"));
  EXPECT_EQ(NoticeText(), "코인 1,500개 획득!");
  // Once the sequence is finished every id asked for here counts as done, even 5, which the
  // catalogue does not hold.
  for (int32_t id : {0, 2, 800, 5}) EXPECT_TRUE(manager.IsStepDone(id));
  manager.Complete();  // nothing left to claim
  // The count stays at the one event of the real claim, so the extra Complete sent nothing.
  EXPECT_EQ(server.sent.size(), 1u);
}

// Progress 9 is past the 7 that step 0 needs before it is even selected. Selection goes by claimed
// ids and not by progress, so the step becomes current and waits for Complete.
TEST_F(TutorialManagerTest, AStepAlreadyDoneStillWaitsForTheClaim) {
  manager.Setup(FixtureCatalogue(&journal));
  Fixture(manager, 0)->progress = 9;
  manager.LoadData();
  EnterMine();
  EXPECT_EQ(manager.currentStepId, 0);
  EXPECT_TRUE(manager.currentStep->IsDone());
  EXPECT_THAT(manager.completedStepIds, IsEmpty());
}

TEST_F(TutorialManagerTest, ForcedBoxKeepsThePointerHidden) {
  StartNewPlayer();
  JCore_UI* holder = JCore_UI::Instance();
  ASSERT_NE(holder, nullptr);
  auto& box = world.Spawn("JTutorialBox").AddComponent<ForcedBox>();
  box.forced = true;
  holder->JTutorialBox = &box;
  // Selecting again begins the current step a second time. The missing "pointer on" between the
  // two entries is the effect of the forced box.
  manager.SelectCurrentStep();
  EXPECT_THAT(journal, ElementsAre("Begin 가이드 퀘스트 1", "changed 0"));
}

TEST_F(TutorialManagerTest, SavedTextsAreReadDefensively) {
  // Each row gives the two saved texts, the lists they must load into and the texts saved back.
  // Where reading drops something, the saved text is the shortened one: "{0,x,2}" loads as 0 alone
  // and is written as "{0}".
  const struct {
    const char* key6;
    const char* key5;
    std::vector<int32_t> completed;
    std::vector<std::pair<int32_t, int32_t>> counters;
    const char* saved6;
    const char* saved5;
  } kCases[] = {
      {"", "", {}, {}, "{}", "{}"},
      {"{}", "{}", {}, {}, "{}", "{}"},
      {"{60,62,800}", "{12_1,57_2}", {60, 62, 800}, {{12, 1}, {57, 2}}, "{60,62,800}", "{12_1,57_2}"},
      {"{0,x,2}", "{12_1,x,57_2}", {0}, {{12, 1}}, "{0}", "{12_1}"},     // reading stops at the bad item
      {"{0,0,2}", "{12_1,12_5}", {0, 2}, {{12, 1}}, "{0,2}", "{12_1}"},  // one entry per id
      {"{99999999999}", "{3_99999999999}", {}, {}, "{}", "{}"},          // past 32 bits
      {"{7}", "{4_-2_9}", {7}, {{4, -2}}, "{7}", "{4_-2}"},
  };
  manager.Setup(FixtureCatalogue(&journal));
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key6) + " " + c.key5);
    registry.SetText(SaveKeys::TutorialCompleted, c.key6);
    registry.SetText(SaveKeys::TutorialCounters, c.key5);
    // One manager runs through all rows, so a load has to replace both lists; entries left from an
    // earlier row would fail the next comparison.
    manager.LoadData();
    EXPECT_EQ(manager.completedStepIds, c.completed);
    EXPECT_EQ(manager.stepCounters, c.counters);
    manager.SaveData();
    EXPECT_EQ(registry.GetText(SaveKeys::TutorialCompleted), c.saved6);
    EXPECT_EQ(registry.GetText(SaveKeys::TutorialCounters), c.saved5);
  }
  // Ids the catalogue does not hold stay, are saved back and count as done.
  EXPECT_TRUE(manager.IsStepDone(7));
}

// A counter never set reads as 0. Both setters write to one list: 57 is added first, then 12, and
// setting 57 again changes its value where it stands, so it is still saved ahead of 12.
TEST_F(TutorialManagerTest, CountersAreSetInPlaceOrAdded) {
  manager.Setup(FixtureCatalogue(&journal));
  EXPECT_EQ(manager.GetStepCounter(57), 0);
  manager.SetCounter(57, 2);
  manager.SetStepCounter(12, 1);
  manager.SetCounter(57, 1);
  EXPECT_EQ(manager.GetStepCounter(57), 1);
  EXPECT_EQ(manager.GetCounter(12), 1);
  manager.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::TutorialCounters), "{57_1,12_1}");
}

TEST_F(TutorialManagerTest, WithTheTutorialOffNothingIsBuiltOrSaved) {
  // Has to be set before Setup, which then builds no steps, registers nothing for saving and adds
  // no back key interceptor.
  GameConfig::Get().skipTutorial = true;
  manager.Setup(FixtureCatalogue(&journal));
  EXPECT_TRUE(manager.steps.empty());
  EXPECT_EQ(registry.OwnerCount(), 0u);
  EXPECT_TRUE(BackKeyHandler::Instance().interceptors.empty());
  // With the tutorial off every id asked for counts as done, even -1, so features that wait for a
  // step are not held back.
  for (int32_t id : {0, 2, 800, -1}) EXPECT_TRUE(manager.IsStepDone(id));
  EXPECT_TRUE(manager.IsCompletedOrCurrent(12345));
}

// Without steps each id asked for counts as reached. The pending selection still runs once on
// entering the mine and reports -1.
TEST_F(TutorialManagerTest, AnEmptyCatalogueLeavesEveryFeatureOpen) {
  manager.Setup();
  for (int32_t id : {0, 2, 53, 61, 800}) EXPECT_TRUE(manager.IsCompletedOrCurrent(id));
  manager.LoadData();
  EnterMine();
  EXPECT_EQ(manager.currentStepId, -1);
  EXPECT_EQ(manager.currentStep, nullptr);
  EXPECT_THAT(journal, ElementsAre("changed -1"));
}

TEST_F(TutorialManagerTest, ARepeatedIdIsRefused) {
  manager.Setup(FixtureCatalogue(&journal));
  // Id 2 is taken, so the new step is refused. The call after it uses a free id but passes no
  // step. Neither may change stepOrder.
  EXPECT_FALSE(manager.AddStep(
      2, std::make_unique<fakes::FixtureStep>("x", 1, ItemAmount(0, 1, false), "", &journal)));
  EXPECT_FALSE(manager.AddStep(5, nullptr));
  EXPECT_THAT(manager.stepOrder, ElementsAre(0, 2, 800));
  EXPECT_TRUE(world.log().Contains("이미 등록된 가이드 퀘스트입니다 2"));
}

// The lock follows the canvas group: input is locked exactly while the group does not block
// raycasts, and without a group it is open. The third row checks that the lock lifts again.
TEST_F(TutorialManagerTest, InputIsLockedWhileTheMainCanvasTakesNoTouches) {
  manager.Setup(FixtureCatalogue(&journal));
  EXPECT_FALSE(manager.IsInputLocked());  // no UI manager yet
  auto& group = world.Spawn("UI_Manager").AddComponent<eng::CanvasGroup>();
  TutorialViews::SetMainCanvasGroup(&group);
  int closed = 0;
  // Pushed once but expected to run in the first and third rows, so an action stays in place after
  // it has run.
  BackKeyHandler::Instance().PushBackAction([&] { ++closed; });
  const struct { bool blocks, locked; } kCases[] = {{true, false}, {false, true}, {true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.blocks);
    group.SetBlocksRaycasts(c.blocks);
    EXPECT_EQ(manager.IsInputLocked(), c.locked);
    const int before = closed;
    BackKeyHandler::Instance().OnBackKey();
    EXPECT_EQ(closed - before, c.locked ? 0 : 1);  // the back key is swallowed while locked
  }
}

// Each helper fixes an item code and passes the amount through, fractions included. The helpers
// are static, so the test needs neither a world nor a manager.
TEST(TutorialManagerRewardsTest, RewardHelpers) {
  EXPECT_EQ(TutorialManager::CoinReward(2500.5), ItemAmount(0, 2500.5, false));
  EXPECT_EQ(TutorialManager::SoulReward(300), ItemAmount(2, 300, false));
  EXPECT_EQ(TutorialManager::TimerReward(3), ItemAmount(8, 3, false));
  EXPECT_EQ(TutorialManager::BoltReward(40), ItemAmount(9, 40, false));
}

}  // namespace
}  // namespace game
