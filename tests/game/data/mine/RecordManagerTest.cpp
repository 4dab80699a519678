/*
 * Checks the best result per floor, the clock of the current run and the count of reborns,
 * together with their two saved keys. The record manager learns the current floor and metres from
 * the depth controller that the fixture publishes through PlayerLinks, and a reborn turns that
 * depth and the run clock into a floor record. Record objects are shared with whoever asked for
 * them, so loading changes them in place. Tests compare the whole list through Floors, which
 * writes each record as floor:depth:time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JTimeManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

struct RecordManagerTest : testing::Test {
  eng::TestWorld world;
  MoveAmountController depth;
  RecordManager record;
  SaveFileRegistry& registry = SaveManager::Instance().registry;

  void SetUp() override {
    depth.LoadTexts("", "");
    // The manager has no pointer of its own to the controller in these tests; it finds the current
    // depth through this link.
    PlayerLinks::Set(&depth, nullptr, eng::CallbackOwner::Of(&depth));
  }
  // The link points at a member of the fixture, so it is taken down before that member is
  // destroyed.
  void TearDown() override { PlayerLinks::Clear(); }

  std::vector<std::string> Floors() const {
    std::vector<std::string> out;
    for (const auto& r : record.records)
      out.push_back(std::to_string(r->floor) + ":" + std::to_string(r->depth) + ":" +
                    std::to_string(r->time));
    return out;
  }
  // Sets both texts before loading, as one LoadData call reads the two keys.
  void Load(const std::string& key9, const std::string& key17) {
    registry.SetText(SaveKeys::Record, key9);
    registry.SetText(SaveKeys::FloorRecords, key17);
    record.LoadData();
  }
};

// Depth decides first and time breaks a tie. 499 m in 1 second loses to 500 m in 60, 501 m in 9999
// wins, and an equal result is not taken. Listeners hear accepted results and nothing else.
TEST_F(RecordManagerTest, ABetterResultIsDeeperOrEquallyDeepAndFaster) {
  const struct {
    int32_t depth, time;
    bool taken;
  } kCases[] = {{500, 60, false}, {500, 59, true}, {499, 1, false}, {501, 9999, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.depth << " in " << c.time);
    FloorRecord r(4, 500, 60);
    int changed = 0;
    r.onChanged.Add([&] { ++changed; });
    EXPECT_EQ(r.TryUpdate(4, c.depth, c.time), c.taken);
    EXPECT_EQ(changed, c.taken ? 1 : 0);
    EXPECT_EQ(r.depth, c.taken ? c.depth : 500);
  }
  FloorRecord r(4, 500, 60);
  // The floor is checked before the result: 9000 m would beat 500, but it belongs to floor 5.
  EXPECT_FALSE(r.TryUpdate(5, 9000, 1));
  EXPECT_TRUE(world.log().Contains("기록을 갱신할 수 없습니다. 다른 층의 기록 입니다"));
  EXPECT_EQ(r.depth, 500);
}

TEST_F(RecordManagerTest, RecordStates) {
  auto fresh = record.GetRecord(3);
  EXPECT_TRUE(fresh->IsEmpty());
  EXPECT_EQ(fresh->GetProgress(), 0);
  EXPECT_FALSE(fresh->IsCleared());
  EXPECT_EQ(FloorRecord(1, 10000, 5).GetProgress(), 1);
  EXPECT_TRUE(FloorRecord(1, 10000, 5).IsCleared());
  EXPECT_FALSE(FloorRecord(1, 9999, 5).IsCleared());
  EXPECT_FALSE(FloorRecord(1, 9999, 5).IsEmpty());

  // These two temporaries are built for their log entries. Floors start at 1 and depths run from 0
  // to 10000, so the first one breaks both rules and is logged twice.
  FloorRecord(0, -1, 5);
  FloorRecord(2, 10001, 5);
  EXPECT_TRUE(world.log().Contains("기록할수 없는 층입니다 0"));
  EXPECT_TRUE(world.log().Contains("기록할수 없는 깊이입니다 -1"));
  EXPECT_TRUE(world.log().Contains("기록할수 없는 깊이입니다 10001"));
}

TEST_F(RecordManagerTest, FloorsBelowOneMeanTheCurrentFloor) {
  depth.SetFloor(2);
  auto current = record.GetRecord(2);
  EXPECT_EQ(record.GetRecord(0), current);
  EXPECT_EQ(record.GetRecord(-3), current);
  // GetRecord adds a record the first time a floor is asked for. 0 and -3 resolve to floor 2
  // before that, so they add nothing.
  EXPECT_EQ(record.records.size(), 1u);
}

TEST_F(RecordManagerTest, ARunClockCountsOnlyWhileSetAndARebornCommitsTheRun) {
  record.isCounting = false;
  // Time passes while counting is off, and the clock must stay at 0.
  world.RunFor(3.05);
  EXPECT_EQ(record.runSeconds, 0);
  record.isCounting = true;
  world.RunFor(95);
  EXPECT_EQ(record.runSeconds, 95);

  std::vector<int32_t> reborns;
  record.rebornCount.OnChanged().AddListener([&](int32_t n) { reborns.push_back(n); });
  depth.SetMetres(4200);
  // Files 4200 m in 95 seconds under the current floor, raises the reborn count and starts the
  // clock again from 0.
  record.CommitRun();
  EXPECT_THAT(Floors(), ElementsAre("1:4200:95"));
  EXPECT_THAT(reborns, ElementsAre(1));
  EXPECT_EQ(record.runSeconds, 0);
}

TEST_F(RecordManagerTest, TheRunClockStopsBelowTheNoTimeMark) {
  // 2147483647 is the time an empty record carries, so a real run must not reach it. The load
  // already holds the clock one below, and three more seconds of counting do not move it.
  Load("0_2147483647", "");
  record.isCounting = true;
  world.RunFor(3.05);
  EXPECT_EQ(record.runSeconds, RecordManager::kMaxRunSeconds);
  depth.SetMetres(10);
  record.CommitRun();
  EXPECT_THAT(Floors(), ElementsAre("1:10:2147483646"));
  EXPECT_FALSE(record.GetRecord(1)->IsEmpty());
}

// 120 seconds beat the stored 300 and replace them; 500 do not. The depth stays at 800, and the
// change is made without telling listeners.
TEST_F(RecordManagerTest, TheAutomaticRebornLowersTheTimeOnly) {
  auto floor = record.GetRecord(1);
  floor->TryUpdate(1, 800, 300);
  int changed = 0;
  floor->onChanged.Add([&] { ++changed; });
  record.runSeconds = 120;
  record.ImproveTime(1);
  EXPECT_EQ(floor->time, 120);
  EXPECT_EQ(floor->depth, 800);
  record.runSeconds = 500;
  record.ImproveTime(1);
  EXPECT_EQ(floor->time, 120);
  EXPECT_EQ(changed, 0);
}

TEST_F(RecordManagerTest, DeepestClearedFloor) {
  EXPECT_EQ(record.GetDeepestClearedFloor(), 0);
  // The order 1, 5, 2 shows that the highest floor is returned, not the latest, and that the gap
  // at floors 3 and 4 does not matter. Floor 6 misses by one metre.
  for (int32_t f : {1, 5, 2}) record.GetRecord(f)->TryUpdate(f, 10000, 10);
  record.GetRecord(6)->TryUpdate(6, 9999, 10);
  EXPECT_EQ(record.GetDeepestClearedFloor(), 5);
}

// Counters are saved as reborns_seconds and records as floor_depth_time, joined by commas inside
// braces. Without a record the braces stay empty.
TEST_F(RecordManagerTest, SavesCountersAndRecordsInTheOrderAdded) {
  record.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::Record), "0_0");
  EXPECT_EQ(registry.GetText(SaveKeys::FloorRecords), "{}");
  record.rebornCount.SetValue(1);
  record.runSeconds = 95;
  record.GetRecord(1)->TryUpdate(1, 10000, 3120);
  record.GetRecord(2)->TryUpdate(2, 4200, 800);
  record.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::Record), "1_95");
  EXPECT_EQ(registry.GetText(SaveKeys::FloorRecords), "{1_10000_3120,2_4200_800}");
}

// The two counters stand or fall together: "3_y" loses the readable 3 as well. Extra parts are
// ignored, and seconds are held between 0 and the clock's limit.
TEST_F(RecordManagerTest, LoadingCounters) {
  const struct {
    const char* text;
    int32_t reborns, seconds;
  } kCases[] = {{"1_95", 1, 95},
                {"7", 0, 0},
                {"", 0, 0},
                {"x_5", 0, 0},
                {"3_y", 0, 0},
                {"4_5_6", 4, 5},
                {"0_2147483647", 0, RecordManager::kMaxRunSeconds},
                {"2_-40", 2, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Both counters start at 9, so a load that leaves one alone cannot pass for one that sets it
    // to 0.
    record.rebornCount.SetValue(9);
    record.runSeconds = 9;
    record.LoadCounters(c.text);
    EXPECT_EQ(record.rebornCount.Value(), c.reborns);
    EXPECT_EQ(record.runSeconds, c.seconds);
  }
}

TEST_F(RecordManagerTest, LoadingRecordsKeepsTheObjectsScreensHold) {
  Load("1_95", "{1_10000_3120,2_4200_800}");
  EXPECT_THAT(Floors(), ElementsAre("1:10000:3120", "2:4200:800"));
  auto first = record.GetRecord(1);
  auto second = record.GetRecord(2);
  int told = 0;
  second->onChanged.Add([&] { ++told; });

  // The same save once more: no floor counts twice, the objects stay.
  Load("1_95", "{1_10000_3120,2_4200_800}");
  EXPECT_THAT(Floors(), ElementsAre("1:10000:3120", "2:4200:800"));
  EXPECT_EQ(record.GetRecord(1), first);
  // The reload tells listeners even though the values are the same.
  EXPECT_EQ(told, 1);

  // Another save: floor 2 is gone from it and reads empty; floor 3 is new.
  Load("2_0", "{3_50_7,1_9000_10}");
  // Records already held keep their places and new floors go to the end, so the list does not take
  // the save's order of 3 before 1.
  EXPECT_THAT(Floors(), ElementsAre("1:9000:10", "2:0:2147483647", "3:50:7"));
  EXPECT_TRUE(second->IsEmpty());
  EXPECT_EQ(told, 2);
  EXPECT_EQ(record.rebornCount.Value(), 2);
}

// One bad entry discards the whole list, readable entries and earlier records included, and is
// logged. An empty text or "{}" is not damage: known floors are emptied and nothing is logged. A
// surplus part, as in "5_100_9_extra", is ignored.
TEST_F(RecordManagerTest, EmptyOrDamagedRecordTexts) {
  const struct {
    const char* key17;
    std::vector<std::string> floors;
    bool logged;
  } kCases[] = {
      {"", {"1:0:2147483647"}, false},       {"{}", {"1:0:2147483647"}, false},
      {"{1_10000_3120,1_200_50}", {}, true},  // floor 1 twice
      {"{1_10000_3120,2_4200}", {}, true},   {"{1_10000_3120,2_x_5}", {}, true},
      {"{1_10000_3120,}", {}, true},         {"{5_100_9_extra}", {"1:0:2147483647", "5:100:9"}, false},
  };
  // Floor 1 was played before the load: its record object stays, emptied, unless the text is damaged.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key17);
    // Puts floor 1 back for each row, since a damaged text in the row before leaves the list
    // empty.
    Load("0_0", "{1_500_60}");
    world.log().Clear();
    Load("3_4", c.key17);
    EXPECT_EQ(Floors(), c.floors);
    EXPECT_EQ(world.log().Contains("RecordManager : 읽을 수 없는 층 기록"), c.logged);
    EXPECT_EQ(record.rebornCount.Value(), 3);  // the counters load all the same
  }
}

TEST_F(RecordManagerTest, WithoutASquadTheCurrentRecordIsLeftAlone) {
  PlayerLinks::Clear();
  // With no depth to read, the update logs and adds no record, whereas asking for floor 0 falls
  // back to floor 1.
  record.UpdateCurrentRecord();
  EXPECT_THAT(record.records, IsEmpty());
  EXPECT_TRUE(world.log().Contains("RecordManager : 현재 깊이를 알 수 없습니다"));
  EXPECT_EQ(record.GetRecord(0)->floor, 1);
}

}  // namespace
}  // namespace game
