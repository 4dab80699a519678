/*
 * Steps JAds frame by frame against a scripted ad service and checks in which order answers,
 * events and reloads come. The fixture installs that service, creates JAds and hooks two of its
 * events to one journal; Recorder callbacks write to the same journal, so a single ElementsAre
 * checks content and order together. Tests that need an advertisement on hand start with
 * LoadFirst, which leaves one loaded and the journal empty. The tests outside the fixture build
 * their own world, because they need another setting, another ad service or the game's scenes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/GamesService.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

constexpr const char* kNoAds = "시청가능한 광고가 없습니다\n잠시후 다시 시도해주세요";

struct JAdsTest : testing::Test {
  // Must stay the first member: service and journal below are references taken from it, and
  // members are initialised in declaration order.
  eng::TestWorld world;
  eng::ScriptedAds& service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  std::vector<std::string>& journal = world.journal();
  JAds* ads = nullptr;

  void SetUp() override {
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();  // the core UI, as the set-up scene places it
    ads = JAds::Instance();
    // Hooked before any frame has run, so the answer to the very first load is journaled too.
    ads->onEventAds.Add([this] { journal.push_back("onEventAds"); });
    ads->onAdsLoad.Add([this] { journal.push_back("onAdsLoad"); });
  }

  // A callback that writes its answer into the journal.
  eng::Callback<bool> Recorder(const std::string& name) {
    // The name is captured by value because the answer may come many frames after the argument is
    // gone.
    return [this, name](bool rewarded) { journal.push_back(name + (rewarded ? " true" : " false")); };
  }
  // Start's first load, answered.
  void LoadFirst() {
    world.Step();  // start: the load is asked
    world.Step();  // the load is answered
    ASSERT_TRUE(ads->IsLoadedAds());
    journal.clear();
  }
  // Gives an empty string when any link from the core UI to the text is null, so a missing notice
  // fails as a text mismatch, not as a crash.
  std::string NoticeText() {
    JCore_UI* ui = JCore_UI::Instance();
    return ui && ui->UI_Notice && ui->UI_Notice->textMsg ? ui->UI_Notice->textMsg->text() : "";
  }
};

// The request goes out in one step and its answer arrives in the next, which is why IsLoadedAds is
// still false after the first Step.
TEST_F(JAdsTest, TheFirstFrameLoadsAnAdvertisementWithTheBuildsUnitId) {
  EXPECT_FALSE(ads->IsLoadedAds());
  world.Step();
  EXPECT_EQ(service.calls().initialize, 1);
  EXPECT_EQ(service.calls().load, 1);
  EXPECT_TRUE(ads->isInitialized);
  EXPECT_EQ(ads->currentAdUnitId, "delvarin-rewarded");
  EXPECT_THAT(service.loadedUnitIds(), ElementsAre("delvarin-rewarded"));
  EXPECT_FALSE(ads->IsLoadedAds());
  world.Step();
  EXPECT_TRUE(ads->IsLoadedAds());
  EXPECT_THAT(journal, ElementsAre("onAdsLoad"));
  world.RunFrames(10);
  EXPECT_EQ(service.calls().load, 1);  // kept for the next request
}

TEST(JAdsUnitIdTest, TestAdsOnlyInBuildsWithAssertions) {
  eng::TestWorld world;
  auto& service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  // Set before JAds exists, which the fixture could not do because its SetUp already creates it.
  GameConfig::Get().useTestAds = true;
  JAds::Instance();
  world.Step();
  const char* want = eng::kDebugBuild ? "delvarin-test-rewarded" : "delvarin-rewarded";
  EXPECT_THAT(service.loadedUnitIds(), ElementsAre(want));
  EXPECT_EQ(service.UnitIds().rewarded, want);
}

TEST_F(JAdsTest, FreeAdsAnswerTrueAtOnce) {
  LoadFirst();
  ads->isFreeAds = true;  // as the ads-removal product writes it
  EXPECT_TRUE(ads->IsLoadedAds());
  ads->ShowVideoAd(Recorder("first"));
  EXPECT_THAT(journal, ElementsAre("first true", "onEventAds"));
  EXPECT_EQ(service.calls().show, 0);
  // One load from the first frame plus one asked by this request, although nothing was shown.
  EXPECT_EQ(service.calls().load, 2);  // the next one
  ads->ShowVideoAd(nullptr);
  EXPECT_THAT(journal, ElementsAre("first true", "onEventAds", "onEventAds"));
  world.RunFrames(30);
  // Three entries were there already and one onAdsLoad joins them: two free requests in a row
  // still end in a single load answer.
  EXPECT_EQ(journal.size(), 4u);  // only the load's answer followed
}

TEST_F(JAdsTest, NoAdvertisementAnswersFalseWithTheNoticeAndLoads) {
  service.SetHoldAnswers(true);  // the first load never answers
  world.Step();
  ASSERT_FALSE(ads->IsLoadedAds());
  ads->ShowVideoAd(Recorder("first"));
  EXPECT_THAT(journal, ElementsAre("first false"));
  EXPECT_EQ(NoticeText(), kNoAds);
  // The held first load and the one asked by this refused request.
  EXPECT_EQ(service.calls().load, 2);
  EXPECT_FALSE(ads->onVideoResult);  // answered once, then dropped
  // The next advertisement is shown and rewarded: the old request hears nothing more.
  service.SetHoldAnswers(false);
  service.ReleaseHeld();
  world.Step();
  ads->ShowVideoAd(Recorder("second"));
  world.RunFor(1);
  // Two loads were held, yet their release journals onAdsLoad once. The last onAdsLoad belongs to
  // the load that follows the second request's reward.
  EXPECT_THAT(journal, ElementsAre("first false", "onAdsLoad", "second true", "onEventAds", "onAdsLoad"));
  ads->ShowVideoAd(nullptr);  // no callback: fine before the load as well
}

TEST_F(JAdsTest, ARewardIsReportedOnceAFifthOfASecondAfterItIsEarned) {
  LoadFirst();
  ads->ShowVideoAd(Recorder("first"));
  EXPECT_TRUE(world.log().Contains("광고 준비됨 시청"));
  EXPECT_EQ(service.calls().show, 1);
  EXPECT_FALSE(ads->IsLoadedAds());
  world.Step();  // the double earns and closes in this frame
  const double earned = world->Clock().TimeAsDouble();
  EXPECT_THAT(journal, IsEmpty());
  // Still the first load: the next one is asked when the reward is reported, not when it is
  // earned.
  EXPECT_EQ(service.calls().load, 1);
  ASSERT_TRUE(world.RunUntil([this] { return !journal.empty(); }, 60));
  const double reported = world->Clock().TimeAsDouble();
  EXPECT_GE(reported - earned, 0.2 - 1e-9);
  // The wait can only end on a frame, so the report may come up to one frame after 0.2 s; 1e-9
  // absorbs rounding of the doubles.
  EXPECT_LT(reported - earned, 0.2 + eng::TestWorld::kFrame + 1e-9);
  EXPECT_THAT(journal, ElementsAre("first true", "onEventAds"));
  EXPECT_EQ(service.calls().load, 2);
  world.RunFor(1);
  EXPECT_THAT(journal, ElementsAre("first true", "onEventAds", "onAdsLoad"));
  EXPECT_TRUE(ads->IsLoadedAds());
}

TEST_F(JAdsTest, TheRewardWaitsInGameTime) {
  LoadFirst();
  ads->ShowVideoAd(Recorder("first"));
  world.Step();
  // At scale 0 frames still run but game time stands still, so two seconds of frames bring the 0.2
  // s wait no nearer to its end.
  world->MutableClock().SetTimeScale(0);
  world.RunFor(2);
  EXPECT_THAT(journal, IsEmpty());
  world->MutableClock().SetTimeScale(1);
  // Long enough for the 0.2 s wait and for the answer to the load that follows it.
  world.RunFor(0.25);
  EXPECT_THAT(journal, ElementsAre("first true", "onEventAds", "onAdsLoad"));
}

TEST_F(JAdsTest, AFailedLoadIsLoggedAndLoadsAgain) {
  service.ScriptLoad(eng::AdLoadScript::Fail("no fill for this unit"));
  world.Step();
  world.Step();  // the failure arrives
  EXPECT_TRUE(world.log().Contains("no fill for this unit"));
  // The retry is asked in the same step in which the failure arrives, so one more step is enough
  // to have an advertisement. The failure itself raises no onAdsLoad.
  EXPECT_EQ(service.calls().load, 2);
  EXPECT_FALSE(ads->IsLoadedAds());
  world.Step();
  EXPECT_TRUE(ads->IsLoadedAds());
  EXPECT_EQ(service.calls().load, 2);
  EXPECT_THAT(journal, ElementsAre("onAdsLoad"));
}

TEST_F(JAdsTest, AnAdvertisementThatEndsWithoutItsRewardAnswersFalse) {
  const struct {
    const char* name;
    eng::AdShowScript script;
  } kCases[] = {
      {"closed early", eng::AdShowScript::CloseWithoutReward()},
      {"failed to show", eng::AdShowScript::Fail("renderer lost")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // In the second round an advertisement is already loaded from the round before; the two steps
    // then change nothing and only the journal is emptied.
    LoadFirst();
    // Taken anew in each round, since the service keeps counting across the cases.
    const int loads = service.calls().load;
    service.ScriptShow(c.script);
    ads->ShowVideoAd(Recorder(c.name));
    EXPECT_THAT(journal, IsEmpty());
    world.Step();
    // A false answer has no 0.2 s wait: it comes in the step in which the advertisement ends, and
    // without onEventAds.
    EXPECT_THAT(journal, ElementsAre(std::string(c.name) + " false"));
    EXPECT_EQ(service.calls().load, loads + 1);
    world.RunFor(1);
    EXPECT_THAT(journal, ElementsAre(std::string(c.name) + " false", "onAdsLoad"));
    // Unlike a failed load, a failed show leaves its message out of the log.
    EXPECT_FALSE(world.log().Contains("renderer lost"));
  }
}

TEST_F(JAdsTest, ANewRequestAnswersTheWaitingOneFirst) {
  LoadFirst();
  service.SetHoldAnswers(true);  // the advertisement stays on screen
  ads->ShowVideoAd(Recorder("first"));
  ads->ShowVideoAd(Recorder("second"));
  // The second request first settles the waiting one with false, then finds nothing loaded and
  // gets false itself, all before the call returns.
  EXPECT_THAT(journal, ElementsAre("first false", "second false"));
  EXPECT_EQ(NoticeText(), kNoAds);
  // The first advertisement's late reward reaches nobody.
  service.SetHoldAnswers(false);
  service.ReleaseHeld();
  world.RunFor(1);
  // The late reward gives neither a true answer nor onEventAds; what remains is the answer to a
  // load.
  EXPECT_THAT(journal, ElementsAre("first false", "second false", "onAdsLoad"));
}

TEST_F(JAdsTest, ARequestWhileARewardWaitsLeavesItToItsEarner) {
  LoadFirst();
  ads->ShowVideoAd(Recorder("first"));
  world.Step();  // earned
  ads->ShowVideoAd(Recorder("second"));
  // The first request has earned its reward already, so the newcomer is refused at once and the
  // earner's true is still to come. Compare the test above, where the waiting request had earned
  // nothing and was given up.
  EXPECT_THAT(journal, ElementsAre("second false"));
  EXPECT_EQ(NoticeText(), kNoAds);
  EXPECT_EQ(service.calls().load, 1);  // the reward's own load follows
  world.RunFor(0.3);
  EXPECT_THAT(journal, ElementsAre("second false", "first true", "onEventAds", "onAdsLoad"));
  EXPECT_EQ(service.calls().load, 2);
}

TEST_F(JAdsTest, ACallbackThatAsksAgainIsAnsweredOnce) {
  LoadFirst();
  int answers = 0;
  ads->ShowVideoAd([this, &answers](bool) {
    ++answers;
    // Asks from inside its own answer. The outer callback must be released before it is called, or
    // this request would find it still waiting and answer it a second time.
    ads->ShowVideoAd(Recorder("retry"));  // no advertisement is loaded yet
  });
  world.RunFor(0.5);
  EXPECT_EQ(answers, 1);
  // The retry's false comes before onEventAds because the event is raised only after the callback
  // has returned.
  EXPECT_THAT(journal, ElementsAre("retry false", "onEventAds", "onAdsLoad"));
}

TEST_F(JAdsTest, AFailingCallbackIsContained) {
  LoadFirst();
  ads->isFreeAds = true;
  ads->ShowVideoAd([](bool) { throw std::runtime_error("screen gone"); });
  EXPECT_TRUE(world.log().Contains("screen gone"));
  // The exception goes to the log and does not leave ShowVideoAd, and the event that follows the
  // callback is still raised.
  EXPECT_THAT(journal, ElementsAre("onEventAds"));
}

TEST(JAdsLocalTest, TheAppsAdsEarnThenCloseOnLaterFrames) {
  eng::TestWorld world;
  eng::LocalAdsOptions options;
  options.closeFrames = 20;  // closed well after the reward has been reported
  eng::Platform::Of(world.world()).Install<eng::LocalAds>(options);
  JAds* ads = JAds::Instance();
  ASSERT_TRUE(world.RunUntil([ads] { return ads->IsLoadedAds(); }, 10));
  std::vector<bool> answers;
  ads->ShowVideoAd([&answers](bool rewarded) { answers.push_back(rewarded); });
  world.RunFor(1);
  // Comparing the whole vector also proves that closing, which comes after the report, adds no
  // second answer.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(ads->IsLoadedAds());
}

TEST(JAdsSceneTest, TheSetupSceneHoldsOnePersistentAdsManager) {
  eng::TestWorld world;
  auto& service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  content::RegisterContent(world.world());
  BuildSettings::Get().offlineMode = true;
  JAds* early = JAds::Instance();  // a screen asked before the scene placed its own
  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  ASSERT_TRUE(world.LoadScene(content::kLoginScene));
  EXPECT_EQ(world->FindObjectsOfType<JAds>().size(), 2u);
  EXPECT_EQ(JAds::Instance(), early);
  world.RunFrames(5);
  // Both objects have lived through five frames, but only one of them asked for a load.
  EXPECT_EQ(service.calls().load, 1);
  EXPECT_TRUE(early->IsLoadedAds());
}

}  // namespace
}  // namespace game
