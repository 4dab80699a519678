// A new player's run that also tours the side modes the way the headless run's --side-modes does: each
// mode entered from the contents screen of the normal mine, played to its end (the infinite mine left by
// its go-home button while kills keep its clock up), and the normal mine back behind it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/managers/GameManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

double Held(int code) { return game::InventoryManager::Instance().GetEntry(code)->GetAmount(); }

TEST(SideModesRunTest, ANewPlayerPlaysEachSideModeOnceAndDigsOnInTheMine) {
  ScratchFolder folder;
  GameRun run(folder.path());
  run.SkipTutorial();  // as the app's tour: the contents screen opens with a late guide quest
  run.player().PlaySideModes(true);
  eng::LogCapture log;
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  ASSERT_TRUE(run.PlayUntil([&] { return run.player().sideModesDone(); }, 8 * GameRun::kFramesPerMinute));
  EXPECT_EQ(run.player().sideModesPlayed(), 4);
  EXPECT_EQ(run.SceneName(), "Mine");
  SCOPED_TRACE(testing::PrintToString(run.playerLines()));
  // The supply planes that cross the mine meanwhile are no part of the tour.
  std::vector<std::string> lines;
  for (const std::string& line : run.playerLines())
    if (!line.starts_with("supply plane: ")) lines.push_back(line);
  EXPECT_THAT(
      lines,
      ElementsAre(StartsWith("equipment: "), StartsWith("side mode GoldenTemple: ended after 61 s | result "),
                  StartsWith("side mode Block: ended after "), StartsWith("side mode Boss: ended after 31 s"),
                  StartsWith("side mode InfiniteMine: went home after 90 s | result Score : ")));

  const game::GameManager& manager = *game::GameManager::Find();
  // The temple's coins are its record; the block's first level, cleared by a new squad, paid its six
  // timers; the boss (too strong for a new squad) gave its energy back; the infinite mine's score is
  // the first best, paid in diamonds.
  EXPECT_GT(manager.GoldenTempleManager->GetBestScore(), 0);
  EXPECT_EQ(manager.BlockManager->GetLevel(), 2);
  EXPECT_EQ(Held(ItemCodes::Timer), 6);
  EXPECT_EQ(manager.BossManager->GetLevel(), 1);
  const int32_t best = manager.InfiniteMineManager->GetBestScore();
  EXPECT_GT(best, 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_THAT(lines.back(), HasSubstr("Score : " + std::to_string(best)));
  EXPECT_GE(Held(ItemCodes::Dia), best);
  // One energy spent by each entry; the boss's came back, and the clocks have not charged one yet.
  EXPECT_EQ(Held(ItemCodes::EnergyGoldenTemple), 4);
  EXPECT_EQ(Held(ItemCodes::EnergyBlock), 4);
  EXPECT_EQ(Held(ItemCodes::Energy), 5);
  EXPECT_EQ(Held(ItemCodes::EnergyInfiniteMine), 4);

  // The normal mine goes on: the squad digs deeper.
  const double metres = GameRun::Metres();
  run.Play(0.5);
  EXPECT_GT(GameRun::Metres(), metres);
  // The only error lines are the temple's own: its regenerated cubes' unset values, and the search of
  // a squad that broke every cube.
  for (const std::string& text : log.Texts(eng::LogLevel::Error))
    EXPECT_TRUE(text == "황금광산 보상 코인 & armor 지정필요" || text.rfind("못찾음 요청 ", 0) == 0) << text;
  run.Quit();
}

}  // namespace
}  // namespace scenarios
