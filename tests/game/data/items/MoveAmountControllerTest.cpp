/*
 * Drives a depth controller whose best depth is one number, (floor - 1) * 10000 + metres, and
 * checks its fields, texts, events and saved keys. The fixture's two listeners write both events
 * into one list of strings, so a test compares their order as well as their values. Tests that
 * look at that list begin with StartNew, which loads an empty save and then empties the list. The
 * load test builds a new controller with its own list for each row, so rows cannot affect one
 * another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/testing/TestWorld.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"

using testing::ElementsAre;

namespace game {
namespace {

// world is declared before depth, so it is built first and destroyed last, and the controller
// lives wholly inside it.
struct MoveAmountControllerTest : testing::Test {
  eng::TestWorld world;
  MoveAmountController depth;
  std::vector<std::string> events;

  void SetUp() override {
    depth.onMetresChanged.AddListener([this](int32_t m) { events.push_back("metres " + std::to_string(m)); });
    depth.onBestDepthChanged.AddListener(
        [this](int32_t d) { events.push_back("best " + std::to_string(d)); });
  }
  // A fresh game: nothing saved yet.
  void StartNew() {
    depth.LoadTexts("", "");
    // Clearing comes after the load, so that whatever loading announces stays out of a test's
    // expected list.
    events.clear();
  }
};

TEST_F(MoveAmountControllerTest, DiggingTheFirstMetresSetsTheRecordAndSavesBothKeys) {
  StartNew();
  // The half metre survives in bestMetres but is cut off in bestDepth, in the events and in the
  // texts: 1234.5 gives 1234.
  depth.AddMetres(1234.5f);
  EXPECT_EQ(depth.bestFloor, 1);
  EXPECT_EQ(depth.bestMetres, 1234.5f);
  EXPECT_EQ(depth.bestDepth, 1234);
  EXPECT_THAT(events, ElementsAre("best 1234", "metres 1234"));
  EXPECT_EQ(depth.ToString(), "광산 1층 - 1,234m");
  EXPECT_EQ(depth.GetBestText(), "최고기록 1층 - 1,234m");

  SaveFileRegistry registry;
  depth.SaveData(registry);
  // The first number is the metres on the current floor, the second the best depth over all
  // floors. They agree here because floor 1 adds nothing to the total.
  EXPECT_EQ(registry.GetText(SaveKeys::MoveAmount), "1234_1234");
  EXPECT_EQ(registry.GetText(SaveKeys::MoveFloor), "1");
}

// A multiple of 10000 is the bottom of a floor, not the top of the next: 20000 is floor 2 at
// 10,000 m, while 10001 is floor 2 at 1 m. Zero still counts as floor 1.
TEST_F(MoveAmountControllerTest, SavedBestDepthReadsBackAsFloorAndMetres) {
  const struct {
    int32_t total, floor;
    float metres;
    const char* text;
  } kCases[] = {
      {0, 1, 0, "최고기록 1층 - 0m"},
      {5000, 1, 5000, "최고기록 1층 - 5,000m"},
      {10000, 1, 10000, "최고기록 1층 - 10,000m"},
      {10001, 2, 1, "최고기록 2층 - 1m"},
      {20000, 2, 10000, "최고기록 2층 - 10,000m"},
      {30000, 3, 10000, "최고기록 3층 - 10,000m"},
      {35000, 4, 5000, "최고기록 4층 - 5,000m"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.total);
    depth.SetBestDepth(c.total);
    EXPECT_EQ(depth.bestFloor, c.floor);
    EXPECT_EQ(depth.bestMetres, c.metres);
    EXPECT_EQ(depth.GetBestDepth(), c.total);
    EXPECT_EQ(depth.GetBestText(), c.text);
  }
}

TEST_F(MoveAmountControllerTest, TheRecordFollowsOnlyTheDeepestFloor) {
  StartNew();
  // A new floor beneath the best records its first metres, however few.
  depth.SetBestDepth(45000);  // floor 5 at 5,000 m
  depth.SetFloor(6);
  depth.SetMetres(0);
  // 3 m on floor 6 make 5 * 10000 + 3 = 50003, which beats 45000 although floor 5 had far more
  // metres.
  depth.AddMetres(3);
  EXPECT_EQ(depth.bestFloor, 6);
  EXPECT_EQ(depth.GetBestDepth(), 50003);
  // A shallower floor never touches it.
  depth.SetFloor(2);
  depth.SetMetres(9000);
  events.clear();
  // 9,900 m on floor 2 total 19900, below 50003, so the metres are announced and the best is not.
  depth.AddMetres(900);
  EXPECT_EQ(depth.GetBestDepth(), 50003);
  EXPECT_THAT(events, ElementsAre("metres 9900"));
}

TEST_F(MoveAmountControllerTest, TheBottomOfAFloorCapsTheMetres) {
  depth.SetFloor(3);
  depth.SetBestDepth(29990);  // floor 3 at 9,990 m
  depth.SetMetres(9990);
  // 9990 + 50 would be 10040. Both the metres and the record stop at the bottom, which makes the
  // best 2 * 10000 + 10000 = 30000.
  depth.AddMetres(50);
  EXPECT_EQ(depth.metres, 10000);
  EXPECT_EQ(depth.GetBestDepth(), 30000);
  EXPECT_TRUE(depth.IsFloorComplete());

  depth.SetMetres(9999.9f);
  EXPECT_EQ(depth.GetMetres(), 9999);
  EXPECT_FALSE(depth.IsFloorComplete());
  depth.SetMetres(5000);
  EXPECT_EQ(depth.GetFloorProgress(), 0.5f);
  // Comparisons with NaN are false, so a plain range check could let it through; the setter has to
  // turn it into 0.
  depth.SetMetres(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(depth.GetMetres(), 0);
}

// The first key holds metres and best depth, the second the floor. A bad floor costs just the
// floor, but a bad first key also discards a readable floor: "1234" with "3" ends on floor 1.
// Loading announces metres before best, the reverse of digging.
TEST_F(MoveAmountControllerTest, LoadingReadsBothKeysAndAnnouncesTheDepth) {
  const struct {
    const char* key7;
    const char* key8;
    int32_t floor, metres, best;
    bool error;
  } kCases[] = {
      {"1234_51234", "6", 6, 1234, 51234, false},
      {"", "6", 1, 0, 0, false},           // nothing dug yet: everything back to the start
      {"10_200", "x", 1, 10, 200, false},  // unreadable floor
      {"10_200", "0", 1, 10, 200, false},
      {"1234", "3", 1, 0, 0, true},  // no "_": as if nothing was saved
      {"a_5", "3", 1, 0, 0, true},
      {"5_b", "3", 1, 0, 0, true},
      {"1_2_3", "3", 1, 0, 0, true},
      {"99999_-7", "2", 2, 10000, 0, false},  // out of range: held to the floor and to zero
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key7) + " / " + c.key8);
    MoveAmountController loaded;
    loaded.bestDepth = 0;
    std::vector<std::string> heard;
    loaded.onMetresChanged.AddListener([&](int32_t m) { heard.push_back("metres " + std::to_string(m)); });
    loaded.onBestDepthChanged.AddListener([&](int32_t d) { heard.push_back("best " + std::to_string(d)); });
    // The log is shared by the rows, so an error left from an earlier one would be found again
    // here.
    world.log().Clear();
    SaveFileRegistry registry;
    registry.SetText(SaveKeys::MoveAmount, c.key7);
    registry.SetText(SaveKeys::MoveFloor, c.key8);
    loaded.LoadData(registry);
    EXPECT_EQ(loaded.GetFloor(), c.floor);
    EXPECT_EQ(loaded.GetMetres(), c.metres);
    EXPECT_EQ(loaded.GetBestDepth(), c.best);
    EXPECT_THAT(heard, ElementsAre("metres " + std::to_string(c.metres), "best " + std::to_string(c.best)));
    EXPECT_EQ(world.log().Contains("MoveAmount : 읽을 수 없는 깊이 기록"), c.error);
  }
}

TEST_F(MoveAmountControllerTest, ResetsKeepTheRecord) {
  StartNew();
  depth.SetFloor(3);
  depth.SetBestDepth(25000);
  depth.SetMetres(700);
  depth.ResetMetres();
  EXPECT_EQ(depth.GetMetres(), 0);
  EXPECT_EQ(depth.GetFloor(), 3);
  // The list was last cleared in StartNew, so this also shows that SetBestDepth and SetMetres
  // raised no event.
  EXPECT_THAT(events, ElementsAre("metres 0"));
  // Returns the floor, bestFloor and bestMetres to the start without an event, while the total
  // best depth stays at 25000.
  depth.ResetAll();
  EXPECT_EQ(depth.GetFloor(), 1);
  EXPECT_EQ(depth.bestFloor, 1);
  EXPECT_EQ(depth.bestMetres, 0);
  EXPECT_EQ(depth.GetBestDepth(), 25000);  // left as it was
  EXPECT_THAT(events, ElementsAre("metres 0"));
}

}  // namespace
}  // namespace game
