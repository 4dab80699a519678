// The scripted player plays the guide quests as a person would: one row of play per quest kind, the
// squad filled through auto-equip as positions open, the supply plane tapped for its quest, and every
// claim made within five game seconds of the quest being done.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GuideFollower.h"
#include "app/RunLines.h"
#include "game/combat/PlayerController.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/play/GuideQuestStep.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/quests/QuestCatalogue.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::QuestCatalogue;
using game::QuestKind;

constexpr int64_t kFiveSeconds = 5 * 60;

game::TutorialManager& Quests() { return *game::GameManager::Find()->TutorialManager; }

// The squad's power as the upgrade screen totals it.
double SquadPower() {
  game::PlayerController& player = *game::GameManager::Find()->Player;
  return player.CharacterManager->GetTotalDps(&player.Ability(), nullptr);
}

TEST(QuestPlayRunTest, EveryKindHasOneRowOfPlay) {
  const auto& plays = app::QuestPlays();
  ASSERT_EQ(plays.size(), game::kQuestKindCount);
  for (size_t i = 0; i < plays.size(); ++i) {
    const app::QuestPlay& play = plays[i];
    SCOPED_TRACE(std::string(game::QuestKindName(play.kind)));
    EXPECT_EQ(static_cast<size_t>(play.kind), i);
    EXPECT_EQ(&app::PlayOf(play.kind), &play);
    EXPECT_NE(std::string(play.does), "");
    // A kind that only digs waits on what digging brings.
    if (play.hands == app::QuestHands::Dig) {
      EXPECT_THAT(play.waits, testing::AnyOf(app::QuestWait::Depth, app::QuestWait::Ores));
    }
  }
  const struct {
    QuestKind kind;
    app::QuestHands hands;
  } kCases[] = {{QuestKind::DestroyOres, app::QuestHands::Dig},
                {QuestKind::ReachDepth, app::QuestHands::PowerUp},
                {QuestKind::ClearSpecialMine, app::QuestHands::PowerUp},
                {QuestKind::SellEquipment, app::QuestHands::OpenBoxes},
                {QuestKind::OpenEquipBoxes, app::QuestHands::OpenBoxes},
                {QuestKind::UseSkill, app::QuestHands::UseSkill},
                {QuestKind::ClickSupplyShip, app::QuestHands::TapPlane},
                {QuestKind::Settle, app::QuestHands::Settle},
                {QuestKind::LevelUpMercenaries, app::QuestHands::Guide}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(game::QuestKindName(c.kind)));
    EXPECT_EQ(app::PlayOf(c.kind).hands, c.hands);
  }
  EXPECT_EQ(app::PlayOf(QuestKind::LevelUpMercenaries).waits, app::QuestWait::Coins);
}

// The player sells a drawn item and opens the next box itself exactly while a quest whose guide leaves
// them to it runs: the quest says so, and those are the kinds whose play opens boxes.
TEST(QuestPlayRunTest, OnlyTheBoxOpeningKindsLeaveTheBoxesToThePlayer) {
  std::set<QuestKind> seen;
  for (const game::QuestRow& row : game::QuestCatalogue::Rows()) {
    if (!seen.insert(row.kind).second) continue;
    SCOPED_TRACE(std::string(game::QuestKindName(row.kind)));
    const game::QuestCatalogue::Factory make = game::QuestCatalogue::FactoryOf(row.kind);
    ASSERT_NE(make, nullptr);
    const std::unique_ptr<game::GuideQuestStep> step = make(row, "quest", game::ItemAmount(0, 1, false));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->LeavesBoxesToThePlayer(), app::PlayOf(row.kind).hands == app::QuestHands::OpenBoxes);
  }
  EXPECT_TRUE(seen.count(QuestKind::SellEquipment) && seen.count(QuestKind::OpenEquipBoxes));
}

TEST(QuestPlayRunTest, TheRunsLinesShowTheQuestsProgressAndTheLongestWait) {
  EXPECT_EQ(app::LongestWait(501, 3600 * 12 + 360), "longest wait: quest 501 for 12.1 game minutes");
  EXPECT_EQ(app::LongestWait(57, 3600 * 3), "longest wait: quest 57 for 3 game minutes");
  EXPECT_EQ(app::LongestWait(-1, 0), "longest wait: -");
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  ASSERT_TRUE(run.PlayUntil([&] { return run.questChoices() > 0; }, 60));
  const game::GuideQuestStep& step = *Quests().currentStep;
  EXPECT_THAT(app::ProgressFigures(),
              testing::HasSubstr("| quest " + std::to_string(Quests().currentStepId) + " " +
                                 std::to_string(step.GetProgress()) + "/" + std::to_string(step.targetCount) +
                                 " | play time "));
}

// When each quest became the running one, was first seen done, and was claimed (frames).
struct QuestTimes {
  int64_t current = -1;
  int64_t done = -1;
  int64_t claimed = -1;
};

// Plays on, watching every quest, until the quest of the id is claimed or the frames run out.
bool PlayUntilClaimed(GameRun& run, int32_t id, int64_t max_frames, std::map<int32_t, QuestTimes>* times) {
  int32_t running = -2;
  return run.PlayUntil(
      [&] {
        game::TutorialManager& quests = Quests();
        const int32_t now_id = quests.currentStep ? quests.currentStepId : -1;
        if (now_id != running) {
          if (running >= 0) (*times)[running].claimed = run.frames();
          running = now_id;
          if (running >= 0) (*times)[running].current = run.frames();
        }
        if (running >= 0 && (*times)[running].done < 0 && quests.currentStep->IsDone())
          (*times)[running].done = run.frames();
        return times->count(id) && (*times)[id].claimed >= 0;
      },
      max_frames);
}

// A new player's first 23 quests as the run plays them: quest 501 (place 18) is finished by the
// squad that auto-equip fills as positions open, quest 57 (place 23) by a tap on the supply plane,
// and every quest is claimed within five game seconds of being done.
TEST(QuestPlayRunTest, PlacesEighteenAndTwentyThreeArePlayedThrough) {
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  std::map<int32_t, QuestTimes> times;
  const bool claimed = PlayUntilClaimed(run, 57, 15 * GameRun::kFramesPerMinute, &times);
  SCOPED_TRACE(testing::PrintToString(run.progress()));
  ASSERT_TRUE(claimed) << "quest 57 not claimed; running " << Quests().currentStepId;
  for (const game::QuestRow& row : QuestCatalogue::Rows()) {
    if (row.place > 23) break;
    SCOPED_TRACE("place " + std::to_string(row.place) + ", quest " + std::to_string(row.id));
    ASSERT_TRUE(times.count(row.id));
    const QuestTimes& t = times[row.id];
    ASSERT_GE(t.done, 0);
    EXPECT_LE(t.claimed - t.done, kFiveSeconds) << "claimed late";
    // Only coins and depth may hold a quest up for long.
    const app::QuestWait waits = app::PlayOf(row.kind).waits;
    if (waits == app::QuestWait::Nothing) {
      EXPECT_LE(t.done - t.current, GameRun::kFramesPerMinute) << "done late";
    }
  }
  // The squad was filled by auto-equip, and quest 501 was done within a game minute of coming.
  EXPECT_GT(run.player().guide().squadFills(), 0);
  EXPECT_LE(times[501].done - times[501].current, GameRun::kFramesPerMinute);
  // The plane that the quest sent was tapped, and its offer taken.
  EXPECT_THAT(run.playerLines(), testing::Contains("supply plane: crossing the mine | tapped"));
  EXPECT_LE(times[57].done - times[57].current, GameRun::kFramesPerMinute);
}

// The first game hour as the run plays it (its first half takes a new player to place 70, the daily
// attendance, in fast-forward): every quest is claimed within five game seconds of being done; one
// of every kind that waits on nothing but the player is done within a game minute of coming, and the
// kinds that wait on the economy wait on digging alone (the squad's coins, depth, ores, boxes).
TEST(QuestPlayRunTest, EachKindOfTheFirstHourIsPlayedWithoutWaitingOnThePlayer) {
  constexpr int32_t kLastPlace = 69;
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  std::map<int32_t, QuestTimes> times;
  const int32_t last_id = QuestCatalogue::Rows()[kLastPlace - 1].id;
  const bool claimed = PlayUntilClaimed(run, last_id, 45 * GameRun::kFramesPerMinute, &times);
  SCOPED_TRACE(testing::PrintToString(run.progress()));
  ASSERT_TRUE(claimed) << "place " << kLastPlace << " not claimed; running " << Quests().currentStepId;
  std::map<QuestKind, int32_t> first_of_kind;
  for (const game::QuestRow& row : QuestCatalogue::Rows()) {
    if (row.place > kLastPlace) break;
    SCOPED_TRACE("place " + std::to_string(row.place) + ", " + std::string(game::QuestKindName(row.kind)));
    ASSERT_TRUE(times.count(row.id));
    const QuestTimes& t = times[row.id];
    ASSERT_GE(t.done, 0);
    EXPECT_LE(t.claimed - t.done, kFiveSeconds) << "claimed late";
    first_of_kind.emplace(row.kind, row.id);
  }
  EXPECT_GE(first_of_kind.size(), 25u) << "kinds reached";
  for (const auto& [kind, id] : first_of_kind) {
    SCOPED_TRACE("quest " + std::to_string(id) + ", " + std::string(game::QuestKindName(kind)));
    const QuestTimes& t = times[id];
    if (app::PlayOf(kind).waits == app::QuestWait::Nothing) {
      EXPECT_LE(t.done - t.current, GameRun::kFramesPerMinute) << "done late";
    }
  }
}

// The special mine's first stage is too strong for a new squad: after a lost try the player does not
// enter again at once (the energy comes back, so it could), but digs and powers up, and tries again
// only once the squad has grown; when the depth stands still it settles, and the soul stones the
// settlement pays go on the reborn upgrades.
TEST(QuestPlayRunTest, ALostStageTryIsHeldUntilTheSquadGrew) {
  ScratchFolder folder;
  GameRun run(folder.path(), 7);
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  const app::GuideFollower& guide = run.player().guide();
  ASSERT_TRUE(run.PlayUntil([&] { return guide.stageLosses() > 0; }, 60 * GameRun::kFramesPerMinute))
      << "no lost try; running " << Quests().currentStepId;
  EXPECT_EQ(guide.stageTries(), 1);
  EXPECT_EQ(QuestCatalogue::FindRow(Quests().currentStepId)->kind, QuestKind::ClearSpecialMine);
  EXPECT_TRUE(guide.holdingStage());
  EXPECT_GE(game::GameManager::Find()->BossManager->EnergyData.GetAmount(), 1) << "the energy came back";

  // Each try after a lost one, against the squad's power and the frame of that loss, until the first
  // settlement and a game minute after it.
  struct Try {
    int64_t pause;
    double growth;
  };
  std::vector<Try> retries;
  double lost_power = SquadPower();
  int64_t lost_at = run.frames();
  int losses = guide.stageLosses();
  int tries = guide.stageTries();
  int64_t settled_at = -1;
  int level_ups_before = -1;
  double most_stones = 0;
  const bool settled = run.PlayUntil(
      [&] {
        if (guide.stageTries() > tries) {
          tries = guide.stageTries();
          retries.push_back({run.frames() - lost_at, SquadPower() / lost_power});
        }
        if (guide.stageLosses() > losses) {
          losses = guide.stageLosses();
          lost_power = SquadPower();
          lost_at = run.frames();
        }
        if (settled_at < 0 && guide.settles() > 0) {
          settled_at = run.frames();
          level_ups_before = guide.soulLevelUps();
        }
        if (settled_at >= 0) most_stones = std::max(most_stones, Held(game::ItemCodes::Soul));
        return settled_at >= 0 && run.frames() - settled_at >= GameRun::kFramesPerMinute;
      },
      60 * GameRun::kFramesPerMinute);
  SCOPED_TRACE(testing::PrintToString(run.progress()));
  ASSERT_TRUE(settled) << "never settled; running " << Quests().currentStepId;
  EXPECT_FALSE(retries.empty()) << "never tried again";
  for (size_t i = 0; i < retries.size(); ++i) {
    SCOPED_TRACE("retry " + std::to_string(i + 1));
    EXPECT_GE(retries[i].pause, GameRun::kFramesPerMinute) << "entered again at once";
    EXPECT_GE(retries[i].growth, app::GuideFollower::kRetrySlowGrowth) << "tried again no stronger";
  }
  // The settlement paid soul stones, and they were spent.
  EXPECT_GT(most_stones, 0);
  EXPECT_GT(guide.soulLevelUps(), level_ups_before);
  EXPECT_LT(Held(game::ItemCodes::Soul), most_stones) << "the soul stones were left unspent";
}

}  // namespace
}  // namespace scenarios
