// The scene controllers' common base: the set-up order at creation, the notices only the current
// controller hears, the music, the reset of a run and the start countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/combat/JHit.h"
#include "game/combat/WeaponObject.h"
#include "game/core/ComponentPool.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/mine/RecordManager.h"
#include "game/mine/FeverController.h"
#include "game/mine/MapTile.h"
#include "game/mine/SceneController.h"
#include "game/ui/UI_StartCount.h"
#include "tests/game/mine/SetupSceneFixture.h"

namespace game {
namespace {

// Globals, because a controller runs SetupScene and asks for its music while it is being added,
// before the test holds a reference through which it could pass anything in.
std::vector<std::string>* g_log = nullptr;
int32_t g_bgm = SceneController::kNoBgm;

// The smallest concrete controller: it logs its set-up and counts the notices that reach it,
// leaving the rest to the base class under test.
class RecordingController : public SceneController {
  ENG_COMPONENT(RecordingController)

 public:
  SceneKind GetSceneKind() const override { return SceneKind::BOSS; }
  int32_t GetBgmId() const override { return g_bgm; }
  void SetupScene() override {
    if (g_log) g_log->push_back("setup");
  }
  void OnEventItem(ItemChange) override { ++items; }
  void OnEventTimeSec() override { ++seconds; }

  int items = 0;
  int seconds = 0;
};

struct SceneControllerTest : testing_mine::SetupSceneFixture {
  SceneControllerTest() { g_log = &log; }
  // The pointer is cleared before the log member and the base fixture's world are destroyed, so a
  // set-up that ran during teardown could not write into a dead vector.
  ~SceneControllerTest() override { g_log = nullptr; }
  RecordingController& Make(int32_t bgm = SceneController::kNoBgm) {
    // The music id must be set before the component is added, since the base reads it during
    // creation; set afterwards, it would affect the next controller instead.
    g_bgm = bgm;
    return world.Spawn("SceneController").AddComponent<RecordingController>();
  }
  std::string Music() {
    const eng::AudioSource* bgm = JSoundManager::Find()->AudioBGM();
    return bgm && bgm->clip() ? bgm->clip()->name() : "";
  }
  // Raises both notices directly instead of waiting for the game to do it, so one call means
  // exactly one item change and one second.
  static void Notify() {
    GameEvents::Get().onItemChanged.Invoke(0, ItemChange(0));
    JTimeManager::Find()->onEventSecond.Invoke();
  }

  std::vector<std::string> log;
};

TEST_F(SceneControllerTest, RecordsItsKindSetsUpAndRaisesTheSceneChangeAtCreation) {
  eng::Lifetime owner;
  // The listener is added before Make, as the change is raised within creation. It shares the log
  // with SetupScene, so the list shows that listeners hear of the change once the scene is set up.
  SceneController::onSceneChange().Add(eng::Action(
      eng::CallbackKey{}, [this] { log.push_back("changed"); }, eng::CallbackOwner::Of(&owner)));
  Make();
  EXPECT_EQ(manager->sceneNow, SceneKind::BOSS);
  EXPECT_EQ(log, (std::vector<std::string>{"setup", "changed"}));
}

TEST_F(SceneControllerTest, PlaysItsMusicAndMinusOneLeavesTheMusicPlaying) {
  Make(102);
  EXPECT_EQ(Music(), "bgm_dungeon");
  // The second controller is a new object with no music of its own, so what still plays was
  // started by the first one.
  Make(SceneController::kNoBgm);
  EXPECT_EQ(Music(), "bgm_dungeon");
}

TEST_F(SceneControllerTest, OnlyTheCurrentControllerHearsItemAndSecondNotices) {
  RecordingController& old_one = Make();
  Notify();
  EXPECT_EQ(old_one.items, 1);
  EXPECT_EQ(old_one.seconds, 1);
  // The old controller is deactivated but not destroyed, so its counters can still be read after
  // the second notice. They stay at 1 while the new one goes from 0 to 1.
  old_one.gameObject().SetActive(false);  // its scene unloads
  RecordingController& new_one = Make();
  Notify();
  EXPECT_EQ(old_one.items, 1);
  EXPECT_EQ(old_one.seconds, 1);
  EXPECT_EQ(new_one.items, 1);
  EXPECT_EQ(new_one.seconds, 1);
}

TEST_F(SceneControllerTest, ResetMineClearsTheWorldAndTheSquadForANewRun) {
  eng::SceneObject& bar = world.Spawn("FeverController");
  bar.AddComponent<FeverController>();
  bar.SetActive(true);
  RecordingController& controller = Make();
  mine().mineDefinition = nullptr;
  // The test breaks no tile, so the callback for a cleared tile can be null; the depth callback is
  // still given.
  mine().StartMine(nullptr, [] { return 0; });
  // From here each part of the run is moved away from its rest state, so that the checks below
  // cannot pass on values that were right beforehand.
  JHit* hit = ComponentPool<JHit>::Instance().GetObjectToPosition(WeaponObject::kBlastName, {0, 0, 5});
  ASSERT_NE(hit, nullptr);
  player->transform().SetPosition({0, 0, 40});
  player->Record->isCounting = true;
  player->gameObject().SetActive(false);
  camera().transform().SetPosition({0, 0, -500});

  controller.ResetMine();
  // The pooled hit is expected to be hidden, not destroyed, which is why its pointer can still be
  // used here.
  EXPECT_FALSE(hit->gameObject().activeSelf());
  for (auto& tile : mine().tiles) EXPECT_FALSE(tile->gameObject().activeSelf());
  EXPECT_EQ(mine().currentTile.Get(), nullptr);
  EXPECT_TRUE(player->gameObject().activeSelf());
  EXPECT_EQ(player->transform().position(), (eng::Vector3{0, 0, 0}));
  const FollowCam& cam = camera();
  // With the squad back at the origin, the camera's position equals its gaps, with z negative
  // because it stands behind the squad.
  EXPECT_EQ(cam.transform().position(),
            (eng::Vector3{static_cast<float>(cam.gapX), static_cast<float>(cam.gapY),
                          -static_cast<float>(cam.gapZ)}));
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_FALSE(player->Record->isCounting);
  EXPECT_FALSE(JHit::IsBlockDamage());
}

TEST_F(SceneControllerTest, DelayStartHoldsTheSquadThroughTheCountdownThenRunsTheStartAction) {
  auto& count = static_cast<UI_StartCount&>(*ui->UI_StartCount);
  EXPECT_FALSE(count.gameObject().activeSelf()) << "hidden while the game's first load runs";
  RecordingController& controller = Make();
  int started = 0;
  eng::Lifetime owner;
  controller.DelayStart(eng::Action(
      eng::CallbackKey{}, [&] { ++started; }, eng::CallbackOwner::Of(&owner)));
  // The hold is in place as soon as DelayStart returns, before a single frame has run, so no shot
  // can do damage in between.
  EXPECT_TRUE(JHit::IsBlockDamage());
  EXPECT_TRUE(player->IsStop);
  EXPECT_TRUE(count.gameObject().activeSelf());
  // 0.05 s frames: which image shows after how many frames.
  const struct {
    int frames;
    eng::SceneObject* shown;
  } cases[] = {{3, count.imgCount3.Get()},
               {9, count.imgCount2.Get()},
               {15, count.imgCount1.Get()},
               {21, count.imgStart.Get()},
               {23, count.imgStart.Get()}};
  // Frames are counted from the start of the countdown and not per case: after the check at 3, six
  // more steps lead to 9. The samples lie at 0.15, 0.45, 0.75, 1.05 and 1.15 s.
  int stepped = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    for (; stepped < c.frames; ++stepped) world.Step(0.05);
    // Looks at the four images together, so one left on from the previous count fails as surely as
    // a missing one.
    for (eng::SceneObject* image :
         {count.imgCount3.Get(), count.imgCount2.Get(), count.imgCount1.Get(), count.imgStart.Get()})
      EXPECT_EQ(image->activeSelf(), image == c.shown);
    EXPECT_TRUE(player->IsStop);
    EXPECT_TRUE(JHit::IsBlockDamage());
    // The start image is already up at 1.05 s, yet the action has not run and the squad is still
    // held; showing that image is not the release.
    EXPECT_EQ(started, 0);
  }
  world.Step(0.05);
  world.Step(0.05);  // 1.25 s
  EXPECT_FALSE(player->IsStop);
  EXPECT_FALSE(JHit::IsBlockDamage());
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(count.gameObject().activeSelf());
  // The last image is itself switched off, not merely hidden along with its parent, so it would
  // not show up again when the countdown is next opened.
  EXPECT_FALSE(count.imgStart->activeSelf());
}

TEST_F(SceneControllerTest, DelayStartWithoutAnActionOnlyReleasesTheSquad) {
  Make().DelayStart();
  // 1.5 s is past the 1.25 s by which the countdown with an action has ended, so the release is
  // due here too.
  world.RunFor(1.5);
  EXPECT_FALSE(player->IsStop);
  EXPECT_FALSE(JHit::IsBlockDamage());
}

}  // namespace
}  // namespace game
