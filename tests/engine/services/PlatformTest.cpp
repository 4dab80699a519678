/*
 * Checks the set of services that belongs to one world: which defaults it makes, how Install swaps
 * one of them, and when requests are answered. A table of requests is run against both the local
 * services and the scripted doubles, so the two families are held to the same rule: nothing inside
 * the call, one answer at the next step, none after that. Other tests cover answers that must
 * vanish because their service, their receiver or their world is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalStore.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

TEST(PlatformTest, LocalDefaultsAreMadeOnFirstUseOncePerWorld) {
  TestWorld world;
  // Looking for the system does not make it; the first Platform::Of call does.
  EXPECT_EQ(world->FindSystem<Platform>(), nullptr);
  Platform& platform = Platform::Of(world.world());
  EXPECT_EQ(&Platform::Of(world.world()), &platform);
  EXPECT_NE(dynamic_cast<LocalAds*>(&platform.ads()), nullptr);
  EXPECT_NE(dynamic_cast<LocalStore*>(&platform.store()), nullptr);
  EXPECT_NE(dynamic_cast<LocalGamesService*>(&platform.games()), nullptr);
  EXPECT_NE(dynamic_cast<LocalUrlOpener*>(&platform.urls()), nullptr);
  EXPECT_EQ(&platform.ads(), &platform.ads());

  TestWorld other;
  // Services are not shared between worlds, so a second world has its own ads object.
  EXPECT_NE(&Platform::Of(other.world()).ads(), &platform.ads());
}

TEST(PlatformTest, InstallReplacesTheServiceOfItsKind) {
  TestWorld world;
  Platform& platform = Platform::Of(world.world());
  ScriptedAds& ads = platform.Install<ScriptedAds>();
  ScriptedStore& store = platform.Install<ScriptedStore>();
  ScriptedGamesService& games = platform.Install<ScriptedGamesService>();
  // Install passes its arguments on to the service's constructor, which is how the 9 set here
  // comes back from local.options().
  LocalAdsOptions slow;
  slow.loadFrames = 9;
  EXPECT_EQ(&platform.ads(), &ads);
  EXPECT_EQ(&platform.store(), &store);
  EXPECT_EQ(&platform.games(), &games);
  // Replacement works by kind, so a LocalAds takes the place of the ScriptedAds and ads() returns
  // the new object from here on.
  LocalAds& local = platform.Install<LocalAds>(slow);
  EXPECT_EQ(&platform.ads(), &local);
  EXPECT_EQ(local.options().loadFrames, 9);
}

TEST(PlatformTest, AReplacedServiceNeverAnswersAgain) {
  TestWorld world;
  Platform& platform = Platform::Of(world.world());
  int answers = 0;
  // This sign-in is still waiting for its answer when the next line replaces the service.
  platform.games().SignIn([&](GamesStatus) { ++answers; });
  platform.Install<ScriptedGamesService>();
  world.RunFrames(3);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(platform.games().IsSignedIn());
}

// The count lives outside the component and is reached by pointer, so the test can read it after
// the component has been destroyed. The pointer must be set before an answer arrives, as
// OnSignedIn does not check it.
class Requester : public Component {
  ENG_COMPONENT(Requester)
 public:
  void OnSignedIn(GamesStatus) { ++*answers; }
  int* answers = nullptr;
};

TEST(PlatformTest, AnAnswerBoundToADestroyedComponentIsNotCalled) {
  TestWorld world;
  auto& object = world.Spawn("Login");
  int answers = 0;
  auto& requester = object.AddComponent<Requester>();
  requester.answers = &answers;
  LocalGamesServiceOptions slow;
  slow.signInFrames = 2;  // the destroy below is carried out at the end of the first frame
  auto& games = Platform::Of(world.world()).Install<LocalGamesService>(slow);
  // Bind ties the answer to the component as well as to its method. The component goes at the end
  // of frame one and the answer falls due in frame two, so the service finishes the sign-in with
  // nobody left to tell.
  games.SignIn(Callback<GamesStatus>::Bind<&Requester::OnSignedIn>(&requester));
  world->Destroy(&object);
  world.RunFrames(2);
  EXPECT_TRUE(Platform::Of(world.world()).games().IsSignedIn());  // the service did answer
  EXPECT_EQ(answers, 0);
}

// One request per service kind, each counting its answers.
struct Request {
  // Shown in the trace message, so that a failure names its row.
  const char* name;
  // Issues the request and adds one to the counter for each answer. The counter must outlive the
  // world that may deliver it.
  std::function<void(Platform&, int* answers)> make;
};

// The rows mix requests that can succeed with ones that must be refused, since a refusal has to
// keep the same timing as a success. A row that needs preparation makes it without a counting
// callback, so that only the request under test is counted.
const Request kRequests[] = {
    {"ads initialise",
     [](Platform& p, int* n) { p.ads().Initialize({}, [n](const AdsInitResult&) { ++*n; }); }},
    {"rewarded load",
     [](Platform& p, int* n) {
       p.ads().Initialize({}, nullptr);
       p.ads().LoadRewarded("unit", {}, [n](const AdLoadResult&) { ++*n; });
     }},
    {"rewarded load before initialise",
     [](Platform& p, int* n) { p.ads().LoadRewarded("unit", {}, [n](const AdLoadResult&) { ++*n; }); }},
    {"show of an unknown ad",
     [](Platform& p, int* n) {
       // Both endings count, so a show that reported a failure and also a close would give 2 and
       // fail the test.
       AdShowCallbacks cb;
       cb.onFailedToShow = [n](const AdError&) { ++*n; };
       cb.onClosed = [n] { ++*n; };
       p.ads().Show(42, cb);
     }},
    {"store initialise",
     [](Platform& p, int* n) {
       p.store().Initialize({{"com.brambleway.a"}}, [n](const StoreInitResult&) { ++*n; });
     }},
    {"buy while not ready",
     [](Platform& p, int* n) { p.store().Buy("com.brambleway.a", [n](const PurchaseResult&) { ++*n; }); }},
    {"sign in", [](Platform& p, int* n) { p.games().SignIn([n](GamesStatus) { ++*n; }); }},
    {"open signed out",
     [](Platform& p, int* n) {
       p.games().Initialize({});
       p.games().OpenSavedGame("saveFile", SavedGameSource::NetworkOnly, SavedGameConflict::MostRecentlySaved,
                               [n](const SavedGameOpenResult&) { ++*n; });
     }},
    {"read unopened",
     [](Platform& p, int* n) { p.games().ReadSavedGame({}, [n](const SavedGameReadResult&) { ++*n; }); }},
    {"commit unopened",
     [](Platform& p, int* n) {
       p.games().CommitSavedGame({}, {}, "x", [n](const SavedGameCommitResult&) { ++*n; });
     }},
};

// Call this before making a request, because replacing a service drops the answers it still owes.
void InstallDoubles(Platform& p) {
  p.Install<ScriptedAds>();
  p.Install<ScriptedStore>();
  p.Install<ScriptedGamesService>();
}

TEST(PlatformTest, EveryRequestAnswersExactlyOnceAtTheNextStep) {
  for (const bool doubles : {false, true}) {
    for (const auto& request : kRequests) {
      SCOPED_TRACE(testing::Message() << request.name << (doubles ? " (double)" : " (local)"));
      // A fresh world for each row keeps a store or sign-in made ready by one row from changing
      // the next.
      TestWorld world;
      Platform& platform = Platform::Of(world.world());
      if (doubles) InstallDoubles(platform);
      int answers = 0;
      request.make(platform, &answers);
      EXPECT_EQ(answers, 0) << "answered inside the call";
      world.Step();
      EXPECT_EQ(answers, 1);
      // Five more frames would reveal a second, late answer.
      world.RunFrames(5);
      EXPECT_EQ(answers, 1);
    }
  }
}

TEST(PlatformTest, AWorldShutDownWithAnAnswerPendingCallsNothing) {
  for (const bool doubles : {false, true}) {
    for (const auto& request : kRequests) {
      SCOPED_TRACE(testing::Message() << request.name << (doubles ? " (double)" : " (local)"));
      // Declared outside the inner block, so the counter is still there while the world shuts down
      // with the answer pending.
      int answers = 0;
      {
        TestWorld world;
        Platform& platform = Platform::Of(world.world());
        if (doubles) InstallDoubles(platform);
        request.make(platform, &answers);
      }
      EXPECT_EQ(answers, 0);
    }
  }
}

}  // namespace
}  // namespace eng
