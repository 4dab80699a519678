// A new player's run that also tours the side modes the way the headless run's --side-modes does: each
// mode entered from the contents screen of the normal mine, played to its end (the infinite mine left by
// its go-home button while kills keep its clock up), and the normal mine back behind it; and each mode
// pressed from its entry panel by hand, one table row each: one energy spent, the run's end back in the
// normal mine, a boss win one stage up, and the energy refilled ten game minutes after the entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiDriver.h"
#include "game/content/SceneNames.h"
#include "game/core/JSceneManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ModeEnergy.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/OreCube.h"
#include "game/mine/modes/MapTile_Boss.h"
#include "game/mine/modes/SceneBossController.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kContentsOpen = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Contents/ButtonOpen";
constexpr const char* kContentsClose = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Contents/ButtonClose";
constexpr const char* kEntryPanels = "UI_Manager/UI_Town/PanelSub/Panel_boss/";
constexpr const char* kGoHome = "UI_Manager/UI_Controller/btn_GoHome";
constexpr const char* kResult = "UI_Manager/UI_Result";
constexpr const char* kResultGoHome = "UI_Manager/UI_Result/Frame/btnGoHome";
constexpr int kFramesPerSecond = 60;

// How each run ends: left by the go-home button, out of time, every block cleared by the squad itself
// (a new squad clears the first level), or the boss broken.
enum class RunEnd { GiveUp, TimeOut, Cleared, BossWin };
struct SideModeRow {
  const char* panel;
  game::SceneKind kind;
  int energy;
  RunEnd end;
  bool result;  // a result panel over the normal mine, closed by its home button (the block mode has none)
};
constexpr SideModeRow kSideModes[] = {
    {"UI_InfiniteMine", game::SceneKind::INFINITEMINE, ItemCodes::EnergyInfiniteMine, RunEnd::GiveUp, true},
    {"UI_GoldenTemple", game::SceneKind::GOLDENTEMPLE, ItemCodes::EnergyGoldenTemple, RunEnd::TimeOut, true},
    {"UI_BlockMine", game::SceneKind::BLOCK, ItemCodes::EnergyBlock, RunEnd::Cleared, false},
    {"UI_Boss", game::SceneKind::BOSS, ItemCodes::Energy, RunEnd::BossWin, true},
};

// The boss mode's fight won at once: a new squad cannot break a stage's guards and boss in its 30
// seconds, and no screen strengthens it that fast, so the cubes are broken through their own health.
void WinBossFight(eng::World& world) {
  eng::SceneObject* holder = world.Find("SceneBossController");
  auto* run = holder ? holder->GetComponent<game::SceneBossController>() : nullptr;
  ASSERT_TRUE(run && run->mapTile && run->mapTile->boss);
  auto smash = [](game::OreCube& cube) { cube.HP().Damage(cube.HP().max() + 1, false); };
  for (auto& cube : run->mapTile->oreCubeList)
    if (cube && cube->col && cube->col->enabled()) smash(*cube);
  smash(*run->mapTile->boss);
}

// A new player plays each side mode once from its entry panel, one after another, and then waits for
// the energy clocks; the outcome is kept for the determinism check.
RunOutcome PlayEachSideModeFromItsPanel(const std::filesystem::path& folder) {
  GameRun run(folder);
  run.SkipTutorial();
  if (!run.Boot()) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return {};
  }
  eng::UiDriver ui(run.world());
  const game::GameManager& manager = *game::GameManager::Find();
  EXPECT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 10 * kFramesPerSecond));
  eng::DateTime last_entry;
  for (const SideModeRow& row : kSideModes) {
    const std::string scene(game::content::SceneNameOf(row.kind));
    SCOPED_TRACE(scene);
    EXPECT_TRUE(
        run.PlayUntil([&] { return run.InMineSettled() && !ui.IsShown(kResult); }, 10 * kFramesPerSecond));
    EXPECT_EQ(Held(row.energy), 5) << "a new player's energy";
    // The town bar shown again after a run keeps its button's close face: that face goes first.
    if (ui.IsShown(kContentsClose)) {
      EXPECT_TRUE(ui.Click(kContentsClose));
      run.PlaySeconds(0.5);
    }
    EXPECT_TRUE(ui.Click(kContentsOpen));
    run.PlaySeconds(0.5);
    const int32_t stage = manager.BossManager->GetLevel();
    if (!ui.Click(std::string(kEntryPanels) + row.panel + "/button_Enter")) return {};
    last_entry = game::TimeUtil::Now();
    EXPECT_TRUE(run.PlayUntil(
        [&] { return run.SceneName() == scene && !game::JSceneManager::Instance()->isLoading(); },
        5 * kFramesPerSecond));
    EXPECT_EQ(manager.sceneNow, row.kind);
    EXPECT_EQ(Held(row.energy), 4) << "the entry spends one";
    // The go-home button shows once the countdown is over.
    EXPECT_TRUE(run.PlayUntil([&] { return ui.IsShown(kGoHome); }, 5 * kFramesPerSecond));
    if (row.end == RunEnd::GiveUp) {
      run.PlaySeconds(10);
      EXPECT_TRUE(ui.Click(kGoHome));
    } else if (row.end == RunEnd::BossWin) {
      WinBossFight(run.world().world());
    }
    EXPECT_TRUE(run.PlayUntil([&] { return run.InMineSettled(); }, 90 * kFramesPerSecond))
        << "the run never ended";
    run.PlaySeconds(0.5);
    EXPECT_EQ(ui.IsShown(kResult), row.result);
    if (ui.IsShown(kResult)) {
      EXPECT_TRUE(ui.Click(kResultGoHome));
      run.PlaySeconds(1);
      EXPECT_FALSE(ui.IsShown(kResult));
    }
    EXPECT_TRUE(run.InMineSettled()) << "home is the normal mine";
    EXPECT_EQ(manager.sceneNow, game::SceneKind::MINE);
    EXPECT_EQ(Held(row.energy), 4) << "nothing given back";
    EXPECT_EQ(manager.BossManager->GetLevel(), stage + (row.end == RunEnd::BossWin ? 1 : 0));
  }
  // Ten minutes of game clock after an entry its energy is full again: the last one just before and
  // just after. The time manager moves the game clock on to a few seconds before (as for time away),
  // so that the run does not play those minutes frame by frame.
  const eng::TimeSpan since_entry = game::TimeUtil::Now() - last_entry;
  const eng::TimeSpan to_charge = game::ModeEnergy::chargeInterval() - since_entry;
  game::JTimeManager::Find()->AddTime(static_cast<int32_t>(to_charge.TotalSeconds()) - 3);
  run.PlaySeconds(1);
  EXPECT_EQ(Held(kSideModes[std::size(kSideModes) - 1].energy), 4);
  run.PlaySeconds(4);
  for (const SideModeRow& row : kSideModes) EXPECT_EQ(Held(row.energy), 5) << row.panel;
  run.Quit();
  return OutcomeOf(run);
}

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

TEST(SideModesRunTest, EachModeFromItsPanelSpendsOneEnergyEndsInTheMineAndChargesBackInTenMinutes) {
  ScratchFolder first;
  ScratchFolder second;
  const RunOutcome a = PlayEachSideModeFromItsPanel(first.path());
  const RunOutcome b = PlayEachSideModeFromItsPanel(second.path());
  ExpectSameOutcome(a, b);
}

}  // namespace
}  // namespace scenarios
