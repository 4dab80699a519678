/*
 * Spawns small scenes in short-lived worlds and checks what stays private to a world, what one
 * seed reproduces and what a data folder carries over. Probes write their steps to the world's
 * journal, so a test can run frames and then compare plain strings. The determinism test folds the
 * walkers and the generator into one hash instead.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/testing/LifecycleProbe.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

struct Hub {
  int count = 0;
};

TEST(WorldStaticsTest, EachWorldStartsClean) {
  {
    TestWorld world;
    world->Statics<Hub>().count = 5;
    EXPECT_EQ(world->Statics<Hub>().count, 5);
  }
  TestWorld world;
  // Must come before Statics, which makes the entry with its default count; after that call the
  // lookup would find it.
  EXPECT_EQ(world->FindStatics<Hub>(), nullptr);
  EXPECT_EQ(world->Statics<Hub>().count, 0);
}

// A little simulation that draws from the world's generator every frame.
class Walker : public Component {
  ENG_COMPONENT(Walker)

 public:
  std::shared_ptr<int> spawned = std::make_shared<int>(0);
  void Update() override {
    auto& r = world().Random();
    transform().Translate({r.Range(-1.0f, 1.0f), 0, r.Range(-1.0f, 1.0f)}, Space::World);
    // The counter moves only on a draw of 0 and is shared with all descendants, so the whole
    // family ends at 39 spawns: the 40th hit tests 40 < 40 and fails.
    if (r.Range(0, 500) == 0 && ++(*spawned) < 40) world().CreateObject("spawn").AddComponent<Walker>().spawned = spawned;
  }
};

// Xor then multiply, byte by byte, makes the result depend on the walkers' order as well as on
// their positions.
uint64_t StateHash(World& w) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  for (Walker* walker : w.FindObjectsOfType<Walker>()) {
    const Vector3 p = walker->transform().position();
    mix(&p, sizeof p);
  }
  // Tells apart runs that end in equal positions but used the generator a different number of
  // times.
  const auto draws = w.Random().DrawCount();
  mix(&draws, sizeof draws);
  return h;
}

TEST(WorldDeterminismTest, TwoWorldsWithOneSeedReachOneState) {
  uint64_t hashes[2];
  for (int i = 0; i < 2; ++i) {
    TestWorld world;
    world.Spawn("w").AddComponent<Walker>();
    world.RunFrames(10000);
    hashes[i] = StateHash(world.world());
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

TEST(WorldApplicationTest, PauseResumeAndQuitReachActiveComponents) {
  TestWorld world;
  auto& log = world.journal();
  world.Spawn("a").AddComponent<LifecycleProbe>(&log, "A");
  auto& hidden = world.Spawn("h");
  hidden.AddComponent<LifecycleProbe>(&log, "H");
  hidden.SetActive(false);
  // Drops what spawning and hiding wrote, leaving only the application events to compare.
  log.clear();
  world->SendApplicationPause(true);
  world->SendApplicationPause(false);
  world->SendApplicationQuit();
  EXPECT_EQ(log, (std::vector<std::string>{"A:Pause", "A:Resume", "A:Quit"}));
  world->RequestQuit();
  EXPECT_TRUE(world->QuitRequested());
}

TEST(WorldApplicationTest, ThrowingStepIsContainedAndOthersStillRun) {
  TestWorld world;
  world.ExpectContainedExceptions(1);
  auto& log = world.journal();
  auto& bad = world.Spawn("Bad").AddComponent<LifecycleProbe>(&log, "B");
  world.Spawn("Good").AddComponent<LifecycleProbe>(&log, "G");
  bool thrown = false;
  bad.onStep = [&](LifecycleProbe&, const std::string& step) {
    if (step == "Update" && !thrown) {
      thrown = true;
      throw std::runtime_error("bad update");
    }
  };
  world.RunFrames(1);
  EXPECT_TRUE(world.log().Contains("Bad"));
  EXPECT_TRUE(world.log().Contains("bad update"));
  EXPECT_EQ(log.back(), "G:Update");
}

TEST(WorldStorageTest, PreferencesAndDeviceIdSurviveANewWorld) {
  std::filesystem::path folder;
  std::string id;
  TestWorld first;
  folder = first.dataFolder();
  first->Prefs()->SetInt("volume", 7);
  first->Prefs()->SetString("name", "광부");
  // The first world is still alive when the second opens the folder, so the values must be on disk
  // by now.
  ASSERT_TRUE(first->Prefs()->Save());
  id = first->Device()->DeviceId();
  {
    TestWorld second(TestWorld::OptionsOn(folder));
    EXPECT_EQ(second->Prefs()->GetInt("volume"), 7);
    EXPECT_EQ(second->Prefs()->GetString("name"), "광부");
    EXPECT_EQ(second->Device()->DeviceId(), id);
  }
}

}  // namespace
}  // namespace eng
