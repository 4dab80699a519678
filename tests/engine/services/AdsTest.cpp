/*
 * Checks the ad service contract twice, against the local implementation and against a scripted
 * one whose answers a test chooses. A test initialises the service, asks for a load, steps the
 * world so that the answer arrives, then shows the ad and steps again. Load and show callbacks go
 * to a journal of text lines, which lets one comparison cover the order, the count and the payload
 * of the answers. No answer is expected inside the call that asked for it, so a missing step
 * changes what the journal holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/LocalAds.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the production ids are set here. The test ids keep the config's defaults, so a test can
// tell which set was chosen.
AdsConfig TestConfig() {
  AdsConfig config;
  config.useTestAds = true;
  config.production = {"prod-rewarded", "prod-app-open"};
  return config;
}

// Records what an ad reports, as lines.
class AdsJournal {
 public:
  // The returned callbacks capture this journal by pointer, so it must stay in place for as long
  // as an ad may still answer.
  Callback<const AdLoadResult&> OnLoad() {
    return [this](const AdLoadResult& r) {
      lines.push_back(r.ok ? "loaded"
                           : std::string("failed to load: ") + AdErrorCodeName(r.error.code) + " / " +
                                 r.error.responseInfo);
    };
  }
  AdShowCallbacks OnShow() {
    AdShowCallbacks cb;
    cb.onUserEarnedReward = [this](const AdReward& reward) {
      // The cast cuts off any fraction, so an amount of 1.0 is written as "earned reward 1" when
      // the type is "reward".
      lines.push_back("earned " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
    };
    cb.onClosed = [this] { lines.push_back("closed"); };
    cb.onFailedToShow = [this](const AdError& e) {
      lines.push_back(std::string("failed to show: ") + AdErrorCodeName(e.code) + " / " + e.message);
    };
    return cb;
  }
  std::vector<std::string> lines;
};

// Members are built in declaration order, so the world exists before its ad service is looked up.
// The service is left uninitialised because one test needs to load before Initialize.
class LocalAdsTest : public testing::Test {
 protected:
  TestWorld world_;
  Ads& ads_ = Platform::Of(world_.world()).ads();
  AdsJournal journal_;
};

TEST_F(LocalAdsTest, RewardedMainRoadLoadsThenEarnsThenCloses) {
  bool initialised = false;
  ads_.Initialize(TestConfig(), [&](const AdsInitResult& r) { initialised = r.ok; });
  // The state changes within the call, while the callback's result is relied on only after a step.
  EXPECT_TRUE(ads_.IsInitialized());
  EXPECT_EQ(ads_.UnitIds().rewarded, TestConfig().test.rewarded);

  const AdId ad = ads_.LoadRewarded(ads_.UnitIds().rewarded, {}, journal_.OnLoad());
  EXPECT_FALSE(ads_.IsLoaded(ad));
  world_.Step();
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(ads_.IsLoaded(ad));
  EXPECT_THAT(journal_.lines, ElementsAre("loaded"));

  ads_.Show(ad, journal_.OnShow());
  // Showing uses the ad up at once, before the reward or the close has been reported.
  EXPECT_FALSE(ads_.IsLoaded(ad));
  world_.Step();
  EXPECT_THAT(journal_.lines, ElementsAre("loaded", "earned reward 1"));
  world_.Step();
  EXPECT_THAT(journal_.lines, ElementsAre("loaded", "earned reward 1", "closed"));
  // The extra frames would reveal a second close or reward; the count has to stay at 3.
  world_.RunFrames(3);
  EXPECT_EQ(journal_.lines.size(), 3u);
}

TEST_F(LocalAdsTest, ProductionIdsUnlessTestAdsAreAsked) {
  AdsConfig config = TestConfig();
  config.useTestAds = false;
  ads_.Initialize(config, nullptr);
  EXPECT_EQ(ads_.UnitIds().rewarded, "prod-rewarded");
  EXPECT_EQ(ads_.UnitIds().appOpen, "prod-app-open");
}

TEST(LocalAdsFramesTest, LoadFillsAfterTheConfiguredFrames) {
  // With 3, two frames leave the ad loading and the third fills it. With 1, RunFrames gets 0 and
  // the single step fills it, which covers the lower edge.
  for (const int frames : {1, 3}) {
    SCOPED_TRACE(testing::Message() << "loadFrames=" << frames);
    TestWorld world;
    LocalAdsOptions options;
    options.loadFrames = frames;
    // Install puts a service with these options into the world and returns it, so the ad calls
    // below go through this reference.
    Ads& ads = Platform::Of(world.world()).Install<LocalAds>(options);
    ads.Initialize(TestConfig(), nullptr);
    const AdId ad = ads.LoadRewarded("unit", {}, nullptr);
    world.RunFrames(frames - 1);
    EXPECT_FALSE(ads.IsLoaded(ad));
    world.Step();
    EXPECT_TRUE(ads.IsLoaded(ad));
  }
}

TEST_F(LocalAdsTest, AppOpenLoadsAndClosesWithoutReward) {
  ads_.Initialize(TestConfig(), nullptr);
  const AdId ad = ads_.LoadAppOpen(ads_.UnitIds().appOpen, {}, journal_.OnLoad());
  world_.Step();
  ASSERT_TRUE(ads_.IsLoaded(ad));
  ads_.Show(ad, journal_.OnShow());
  // Gives the ad more frames than it needs, so that a late reward line would show up too.
  world_.RunFrames(4);
  EXPECT_THAT(journal_.lines, ElementsAre("loaded", "closed"));
}

TEST_F(LocalAdsTest, RefusedLoadsAndShowsFailOnALaterFrame) {
  // Refused because Initialize has not run yet. The refusal is settled at the call: the answer
  // stays NotInitialized even though the service is ready by the time of the step.
  const AdId early = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  ads_.Initialize(TestConfig(), nullptr);
  ads_.LoadRewarded("", {}, journal_.OnLoad());
  const AdId loading = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  ads_.Show(loading, journal_.OnShow());
  // Refused loads take ids as well: this test's loads get 1, 2 and 3, so early + 100 is 101, an id
  // that was never given out.
  ads_.Show(early + 100, journal_.OnShow());
  EXPECT_THAT(journal_.lines, IsEmpty());
  world_.Step();
  // Answers come in the order of the calls. Ad 3 reports "loaded" just before its own show fails,
  // since the show was judged when it was asked for and the ad was still loading then.
  EXPECT_THAT(journal_.lines, ElementsAre("failed to load: NotInitialized / no request was sent",
                                          "failed to load: InvalidRequest / no request was sent", "loaded",
                                          "failed to show: NotLoaded / ad 3 is not loaded",
                                          "failed to show: UnknownAd / no ad 101"));
}

TEST_F(LocalAdsTest, DestroyDropsWhatTheAdStillHadToSay) {
  ads_.Initialize(TestConfig(), nullptr);
  const AdId loading = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  // Destroyed before its answer was delivered, so the single "loaded" line below belongs to the
  // second ad.
  ads_.Destroy(loading);
  const AdId shown = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  world_.Step();
  ads_.Show(shown, journal_.OnShow());
  world_.Step();
  // Falls between the reward and the close, which the local service reports on separate steps; the
  // close is then never heard.
  ads_.Destroy(shown);
  world_.RunFrames(3);
  EXPECT_THAT(journal_.lines, ElementsAre("loaded", "earned reward 1"));
  EXPECT_FALSE(ads_.IsLoaded(loading));
}

class ScriptedAdsTest : public testing::Test {
 protected:
  // Counts as one initialize call in the service's statistics, which CountsEveryCall relies on.
  void SetUp() override { ads_.Initialize(TestConfig(), nullptr); }
  // A loaded rewarded ad, with the load's answer consumed.
  AdId Loaded(AdFormat format = AdFormat::Rewarded) {
    // The null callback keeps the load out of the journal, and the step is what turns the ad from
    // loading to loaded.
    const AdId ad = ads_.Load(format, "unit", {}, nullptr);
    world_.Step();
    return ad;
  }

  TestWorld world_;
  ScriptedAds& ads_ = Platform::Of(world_.world()).Install<ScriptedAds>();
  AdsJournal journal_;
};

TEST_F(ScriptedAdsTest, AFailedLoadCarriesItsResponseInformation) {
  // One script answers one load: the first request fails with this text passed on unchanged, and
  // the next falls back to success.
  ads_.ScriptLoad(AdLoadScript::Fail("{ \"responseId\": \"r-1\", \"adapter\": \"none\" }"));
  const AdId failed = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  const AdId next = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  world_.Step();
  EXPECT_THAT(
      journal_.lines,
      ElementsAre("failed to load: NoFill / { \"responseId\": \"r-1\", \"adapter\": \"none\" }", "loaded"));
  EXPECT_FALSE(ads_.IsLoaded(failed));
  EXPECT_TRUE(ads_.IsLoaded(next));
}

TEST_F(ScriptedAdsTest, ShowOutcomes) {
  const struct {
    const char* name;
    AdFormat format;
    AdShowScript script;
    std::vector<std::string> want;
  } kCases[] = {
      {"earn", AdFormat::Rewarded, AdShowScript::Earn(), {"earned reward 1", "closed"}},
      {"close without reward", AdFormat::Rewarded, AdShowScript::CloseWithoutReward(), {"closed"}},
      {"fail",
       AdFormat::Rewarded,
       AdShowScript::Fail("renderer gone"),
       {"failed to show: InternalError / renderer gone"}},
      {"app-open earns nothing", AdFormat::AppOpen, AdShowScript::Earn(), {"closed"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    journal_.lines.clear();
    const AdId ad = Loaded(c.format);
    ads_.ScriptShow(c.script);
    ads_.Show(ad, journal_.OnShow());
    EXPECT_THAT(journal_.lines, IsEmpty());
    world_.Step();
    EXPECT_EQ(journal_.lines, c.want);
    // Holds for the failing case too: a show that fails still uses the ad up.
    EXPECT_FALSE(ads_.IsLoaded(ad));
  }
}

TEST_F(ScriptedAdsTest, AShowScriptedTwiceAnswersAgainAtTheNextStep) {
  const struct {
    const char* name;
    AdShowScript script;
    std::vector<std::string> once;
  } kCases[] = {
      {"earn", AdShowScript::Earn().Twice(), {"earned reward 1", "closed"}},
      {"fail",
       AdShowScript::Fail("renderer gone").Twice(),
       {"failed to show: InternalError / renderer gone"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    journal_.lines.clear();
    const AdId ad = Loaded();
    ads_.ScriptShow(c.script);
    ads_.Show(ad, journal_.OnShow());
    world_.Step();
    EXPECT_EQ(journal_.lines, c.once);
    world_.Step();
    // The whole answer repeats, not just its last line: earning twice gives earned, closed,
    // earned, closed.
    std::vector<std::string> twice = c.once;
    twice.insert(twice.end(), c.once.begin(), c.once.end());
    EXPECT_EQ(journal_.lines, twice);
    world_.RunFrames(3);
    EXPECT_EQ(journal_.lines, twice) << "no third answer";
  }
  // A destroyed ad says nothing more, the repeat included.
  journal_.lines.clear();
  const AdId ad = Loaded();
  ads_.ScriptShow(AdShowScript::Earn().Twice());
  ads_.Show(ad, journal_.OnShow());
  world_.Step();
  ads_.Destroy(ad);
  world_.RunFrames(2);
  EXPECT_THAT(journal_.lines, ElementsAre("earned reward 1", "closed"));
}

TEST_F(ScriptedAdsTest, AHeldShowAnswersLateAndItsRepeatFollowsTheRelease) {
  const AdId ad = Loaded();
  ads_.SetHoldAnswers(true);
  ads_.ScriptShow(AdShowScript::Earn().Twice());
  ads_.Show(ad, journal_.OnShow());
  // A held answer does not time out into the journal, however many frames pass.
  world_.RunFrames(30);
  EXPECT_THAT(journal_.lines, IsEmpty());
  ads_.ReleaseHeld();
  world_.Step();
  EXPECT_THAT(journal_.lines, ElementsAre("earned reward 1", "closed"));
  world_.RunFrames(3);
  EXPECT_THAT(journal_.lines, ElementsAre("earned reward 1", "closed")) << "the repeat is held too";
  // Releasing lets out only what is held at that moment. The repeat is queued when the first
  // answer is delivered, lands in the hold again and needs a release of its own.
  EXPECT_EQ(ads_.HeldAnswers(), 1);
  ads_.ReleaseHeld();
  world_.Step();
  EXPECT_THAT(journal_.lines, ElementsAre("earned reward 1", "closed", "earned reward 1", "closed"));
}

TEST_F(ScriptedAdsTest, HeldAnswersArriveOnlyAfterTheirRelease) {
  ads_.SetHoldAnswers(true);
  const AdId ad = ads_.LoadRewarded("unit", {}, journal_.OnLoad());
  world_.RunFrames(5);
  EXPECT_THAT(journal_.lines, IsEmpty());
  EXPECT_FALSE(ads_.IsLoaded(ad));
  EXPECT_EQ(ads_.HeldAnswers(), 1);
  ads_.ReleaseHeld();
  // ReleaseHeld does not call back by itself; delivery waits for the next step.
  EXPECT_THAT(journal_.lines, IsEmpty());
  world_.Step();
  EXPECT_THAT(journal_.lines, ElementsAre("loaded"));
  EXPECT_TRUE(ads_.IsLoaded(ad));
}

TEST_F(ScriptedAdsTest, AGameThatRetriesAtOnceOnFailureLoadsOncePerFrame) {
  // More failures than the test can use up in 5 frames, so each answered load fails and retries.
  for (int i = 0; i < 100; ++i) ads_.ScriptLoad(AdLoadScript::Fail("no fill"));
  std::function<void()> load;
  Callback<const AdLoadResult&> retry = [&](const AdLoadResult& r) {
    if (!r.ok) load();
  };
  // The two functions refer to each other by reference, which is why load is declared empty first
  // and filled in once retry exists.
  load = [&] { ads_.LoadRewarded("unit", {}, retry); };
  load();
  world_.RunFrames(5);
  // One load by hand plus one retry in each of 5 frames makes 6. Were a retry answered within the
  // same step, the loop would run through the scripts at once and the count would be far higher.
  EXPECT_EQ(ads_.calls().load, 6);
}

TEST_F(ScriptedAdsTest, CountsEveryCall) {
  const AdId ad = Loaded();
  ads_.Show(ad, {});
  ads_.Destroy(ad);
  ads_.LoadAppOpen("open-unit", {}, nullptr);
  EXPECT_EQ(ads_.calls().initialize, 1);
  EXPECT_EQ(ads_.calls().load, 2);
  EXPECT_EQ(ads_.calls().show, 1);
  EXPECT_EQ(ads_.calls().destroy, 1);
  // Lists requests rather than fills: "open-unit" is there although no step has run since, and
  // "unit" stays after its ad was destroyed.
  EXPECT_THAT(ads_.loadedUnitIds(), ElementsAre("unit", "open-unit"));
  // The destroyed ad is gone, and the one still loading counts as live.
  EXPECT_EQ(ads_.LiveAds(), 1u);
}

}  // namespace
}  // namespace eng
