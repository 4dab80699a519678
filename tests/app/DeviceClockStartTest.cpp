// The game clock across runs: what a server's welcome or a loaded save time gives the clock the game
// shows, the time the next save writes, and where the next offline run's device clock starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/content/HeadlessSession.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/TimeSpan.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"
#include "game/network/JServer.h"

namespace app {
namespace {

using eng::DateTime;
using eng::TimeSpan;
using game::DeviceClockStart;
using game::FastForwardStart;
using game::JSaveFile;
using game::TimeUtil;

JSaveFile SavedAt(std::string save_time) {
  JSaveFile record;
  record.saveTime = std::move(save_time);
  record.resetTime = "2024-01-02-04-00-00";
  return record;
}

TEST(DeviceClockStartTest, TakesTheLaterOfTheFixedStartAndTheLastUsableSave) {
  const struct {
    const char* name;
    std::optional<std::string> save_time;
    DateTime want;
  } kCases[] = {
      {"no save", std::nullopt, FastForwardStart()},
      {"after the fixed start", "2024-03-05-07-08-09", DateTime(2024, 3, 5, 7, 8, 10)},
      {"before the fixed start", "2023-12-31-10-00-00", FastForwardStart()},
      {"the window's end", "2100-12-31-23-59-59", DateTime(2101, 1, 1)},
      {"after 2100", "2101-01-01-00-00-00", FastForwardStart()},
      {"the largest date", "9999-12-31-23-59-59", FastForwardStart()},
      {"the smallest date", "0001-01-01-00-00-00", FastForwardStart()},
      {"unreadable", "2024-03-05 07:08:09", FastForwardStart()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<JSaveFile> last =
        c.save_time ? std::optional<JSaveFile>(SavedAt(*c.save_time)) : std::nullopt;
    EXPECT_EQ(DeviceClockStart(last), c.want);
  }
}

class GameClockAcrossRunsTest : public testing::Test {
 protected:
  // After two and a half seconds of play: the game's clock in whole seconds (the game counts whole
  // seconds, the device clock runs on), the next save's time, and the start of the run after it.
  struct Outcome {
    std::string shown;
    std::string saved;
    DateTime next_start;
  };
  static Outcome PlayTwoSecondsAndSave(eng::TestWorld& world) {
    world.RunFor(2.5);
    Outcome out;
    out.shown = TimeUtil::ToSaveText(TimeUtil::Now());
    JSaveFile record;
    game::JTimeManager::Instance()->SaveData(record);
    out.saved = record.saveTime;
    out.next_start = DeviceClockStart(record);
    return out;
  }
};

// Online, with the device clock where the app starts it on a fresh folder. The welcome's time is
// taken only inside 2020-01-01 .. 2100-12-31; otherwise (or with no welcome at all) the game runs on
// the device clock, and the welcome still ends the attempt.
TEST_F(GameClockAcrossRunsTest, AWelcomeTimeIsTakenOnlyInsideTheWindow) {
  const DateTime device = FastForwardStart();
  const struct {
    const char* name;
    std::optional<std::string> welcome;  // the time text of "111", none for no welcome
    DateTime clock;                      // the game's clock once the welcome is handled
  } kCases[] = {
      {"inside", "2024-03-05 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
      {"inside, before the fixed start", "2023-05-05 00:00:00", DateTime(2023, 5, 5)},
      {"before 2020", "2019-12-31 23:59:59", device},
      {"after 2100", "2101-01-01 00:00:00", device},
      {"the largest date", "9999-12-31 23:59:59", device},
      {"the smallest date", "0001-01-01 00:00:00", device},
      {"unparsable", "yesterday", device},
      {"none", std::nullopt, device},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::TestWorld world;
    game::content::RegisterCoreTemplates(world.world());
    game::BuildSettings::Get().offlineMode = false;
    world->DeviceClock().FollowWorld(DeviceClockStart(std::nullopt));
    game::JTimeManager::Instance();
    game::JServer& server = *game::JServer::Instance();
    std::optional<bool> result;
    if (c.welcome) {
      server.connection->isConnecting = true;
      server.connection->onConnectResult = eng::Callback<bool>([&](bool ok) { result = ok; });
      server.connection->Dispatch("111\t" + *c.welcome);
      EXPECT_EQ(result, std::optional<bool>(true)) << "the rest of the welcome applies";
      EXPECT_FALSE(server.connection->isConnecting);
    }
    EXPECT_EQ(TimeUtil::Now(), c.clock);
    const Outcome out = PlayTwoSecondsAndSave(world);
    const DateTime later = c.clock.AddSeconds(2);
    EXPECT_EQ(out.shown, TimeUtil::ToSaveText(later));
    EXPECT_EQ(out.saved, TimeUtil::ToSaveText(later));
    EXPECT_EQ(out.next_start, std::max(FastForwardStart(), later.AddSeconds(1)));
    EXPECT_LE(world.log().Count("서버 시간"), 1) << "one warning at most";
    EXPECT_EQ(world.log().Count("DateTime:"), 0);
  }
}

// Offline, the way the app runs on a folder holding a save of that time: the device clock starts after
// the save only when the save time is usable, a save time outside the window counts as none, and the
// next save is never earlier than a usable last one.
TEST_F(GameClockAcrossRunsTest, ALoadedSaveTimeOutsideTheWindowHoldsNoRunBack) {
  const struct {
    const char* name;
    std::string save_time;
    DateTime clock;  // the game's clock at the start of the run
    int warnings;
  } kCases[] = {
      {"inside", "2024-03-05-07-08-09", DateTime(2024, 3, 5, 7, 8, 10), 0},
      {"inside, before the fixed start", "2023-05-05-00-00-00", FastForwardStart(), 0},
      {"before 2020", "2019-12-31-23-59-59", FastForwardStart(), 1},
      {"after 2100", "2101-01-01-00-00-00", FastForwardStart(), 1},
      {"the largest date", "9999-12-31-23-59-59", FastForwardStart(), 1},
      {"the smallest date", "0001-01-01-00-00-00", FastForwardStart(), 1},
      {"unparsable", "2024-03-05 07:08:09", FastForwardStart(), 0},
      {"missing", "", FastForwardStart(), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::TestWorld world;
    game::BuildSettings::Get().offlineMode = true;
    const JSaveFile loaded = SavedAt(c.save_time);
    world->DeviceClock().FollowWorld(DeviceClockStart(loaded));
    game::JTimeManager::Instance()->LoadData(loaded);
    EXPECT_EQ(TimeUtil::Now(), c.clock);
    EXPECT_EQ(world.log().Count(std::string(game::JTimeManager::kImplausibleSaveTime)), c.warnings);
    const Outcome out = PlayTwoSecondsAndSave(world);
    const DateTime later = c.clock.AddSeconds(2);
    EXPECT_EQ(out.shown, TimeUtil::ToSaveText(later));
    EXPECT_EQ(out.saved, TimeUtil::ToSaveText(later));
    EXPECT_EQ(out.next_start, later.AddSeconds(1));
    EXPECT_EQ(world.log().Count("DateTime:"), 0);
  }
}

}  // namespace
}  // namespace app
