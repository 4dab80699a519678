// The player unit and its walk: speed and extra metres, the half-unit move announcements, the stop at a
// front tile 15 or less ahead and the resumption beyond it, the saved depth, and the links the data
// model reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/combat/CharacterController.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"

namespace game {
namespace {

// A mine whose front tile stands at a forward coordinate the test sets.
class FrontTileMine : public IMineController {
 public:
  void Setup() override {}
  // What is left between z and the front tile; it turns negative once z has passed the tile.
  float GetDistanceAhead(float z) const override { return front - z; }
  JUnit* FindTarget(const eng::Vector3&) override { return nullptr; }
  // Moves the front tile and announces it.
  void SetFront(float z) {
    front = z;
    onCurrentTileChanged.Invoke();
  }
  // Far enough away that the walk does not meet it in the tests that leave it alone.
  float front = 1000;
};

// Builds the manager and the player in a bare world, with the scripted mine in place before the
// player exists. The manager owns the mine, and the fixture keeps only a raw pointer to steer it.
// The world is the first member, so it is constructed before the pointers into it are filled and
// destroyed last.
struct PlayerControllerTest : testing::Test {
  PlayerControllerTest() {
    manager = &content::BuildGameManager(world.world());
    auto owned = std::make_unique<FrontTileMine>();
    // The pointer has to be taken before the move below empties the owner.
    mine = owned.get();
    manager->MineController = std::move(owned);
    player = &content::BuildPlayer(world.world());
    manager->Player = player;
    moving = player->MovingController.Get();
    // Each announcement of the walk raises the counter, so tests compare against a value taken
    // beforehand or set it to 0.
    moving->onMoveCharacter.Add(eng::Action(eng::CallbackKey{this, this}, [this] { ++moves; }));
  }
  // One frame of exactly one fixed step.
  void StepOnce() { world.Step(1.0 / 32); }
  // True only if each squad member's run flag equals the argument, so AllRunning(false) means that
  // all stand, not merely that one does. An empty squad gives true.
  bool AllRunning(bool run) const {
    for (const auto& member : player->trCharacters)
      if (member->Animator->GetBool(CharacterController::kRunParameter) != run) return false;
    return true;
  }

  // Fixed steps of 1/32 s, exact in binary.
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, 1.0 / 32, 2}};
  GameManager* manager = nullptr;
  FrontTileMine* mine = nullptr;
  PlayerController* player = nullptr;
  MovingController* moving = nullptr;
  int moves = 0;
};

TEST_F(PlayerControllerTest, SpeedIsCappedAtFiveAndTheRestBecomesExtraMetres) {
  // Above the cap, the extra factor is the requested speed divided by 5, as in 12 / 5 = 2.4; up to
  // 5 it stays 1.
  const struct { float v, speed, extra; } kCases[] = {{3, 3, 1}, {5, 5, 1}, {12, 5, 2.4f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.v);
    moving->SetSpeed(c.v);
    EXPECT_FLOAT_EQ(moving->speed, c.speed);
    EXPECT_FLOAT_EQ(moving->extraSpeed, c.extra);
  }
}

TEST_F(PlayerControllerTest, TheMoveSpeedAbilitySetsTheSpeed) {
  EXPECT_FLOAT_EQ(moving->speed,
                  static_cast<float>(player->Ability().GetValueOr(PlayerController::kMoveSpeedCode, 0)));
  // No SetSpeed call follows, so the new speed has to arrive through the ability's own change.
  player->Ability().GetAbility(PlayerController::kMoveSpeedCode)->SetSource(0, 300);
  EXPECT_FLOAT_EQ(moving->speed,
                  static_cast<float>(player->Ability().GetValueOr(PlayerController::kMoveSpeedCode, 0)));
  // Rules out that both sides of the comparison above are merely the fallback 0.
  EXPECT_GT(moving->speed, 1);
}

TEST_F(PlayerControllerTest, TheWalkAnnouncesEveryHalfUnitOfSteps) {
  world.Step();  // the start
  // At speed 4 a step of 1/32 s walks 0.125, so four steps make the half unit, and step / 4 gives
  // the announcements due.
  moving->SetSpeed(4);
  // Drops whatever the starting frame announced.
  moves = 0;
  const float z0 = player->transform().position().z;
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    StepOnce();
    EXPECT_EQ(moves, step / 4);
  }
  // The position advances 7 for each unit walked: 8 steps walk 1 unit and move the player by 7.
  // The half-unit announcements therefore count walked units, not world units.
  EXPECT_FLOAT_EQ(player->transform().position().z - z0, 7 * 4 * 8 / 32.0f);
  // A step of 0 or less changes nothing.
  for (float step : {0.0f, -1.0f}) moving->Move(step);
  // Eight steps make exactly two half units, so no remainder is carried, and the two refused steps
  // leave it at 0.
  EXPECT_FLOAT_EQ(moving->runDistance, 0);
  EXPECT_FLOAT_EQ(player->transform().position().z - z0, 7);
}

TEST_F(PlayerControllerTest, TheWalkStopsAtFifteenAheadAndResumesOnlyBeyond) {
  world.Step();
  moving->SetSpeed(4);
  mine->SetFront(player->transform().position().z + 15);
  EXPECT_FALSE(moving->IsStop) << "the check comes with the next announcement";
  // The distance is checked only with an announcement, so the loop below steps until the counter
  // moves. By then the player has gone past the mark and the tile is less than 15 ahead.
  const int before = moves;
  while (moves == before) StepOnce();
  EXPECT_TRUE(moving->IsStop);
  EXPECT_TRUE(AllRunning(false));
  const float stopped_at = player->transform().position().z;
  StepOnce();
  EXPECT_FLOAT_EQ(player->transform().position().z, stopped_at);

  // The tile is placed anew from the resting position, because the walk went on a little after the
  // first placement.
  mine->SetFront(stopped_at + 15);
  EXPECT_TRUE(moving->IsStop) << "15 ahead is not beyond";
  mine->SetFront(stopped_at + 15.5f);
  // Resuming needs no frame: the tile's change event alone clears the stop, whereas stopping waits
  // for the walk.
  EXPECT_FALSE(moving->IsStop);
  EXPECT_TRUE(AllRunning(true));
  StepOnce();
  EXPECT_GT(player->transform().position().z, stopped_at);
}

TEST_F(PlayerControllerTest, PlayerStopFreezesTheWalk) {
  world.Step();
  const float z = player->transform().position().z;
  // This is the player's own flag, separate from the mover's IsStop, which the tile distance
  // drives.
  player->IsStop = true;
  world.RunFrames(4, 1.0 / 32);
  EXPECT_FLOAT_EQ(player->transform().position().z, z);
}

TEST_F(PlayerControllerTest, TheSavedDepthIsReadBack) {
  auto& registry = SaveManager::Instance().registry;
  // The depth text is metres and best depth joined by an underscore. A floor that is not a number
  // falls back to 1 without spoiling the depth beside it, and a best depth below the metres, as in
  // 12 and 7, is kept as read.
  const struct {
    const char *floor, *depth;
    int32_t want_floor, want_metres, want_best;
  } kCases[] = {{"3", "", 1, 0, 0}, {"abc", "1234_56789", 1, 1234, 56789}, {"2", "12_7", 2, 12, 7}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.depth);
    registry.SetText(SaveKeys::MoveFloor, c.floor);
    registry.SetText(SaveKeys::MoveAmount, c.depth);
    moving->LoadData();
    EXPECT_EQ(moving->MoveAmountController.GetFloor(), c.want_floor);
    EXPECT_EQ(moving->MoveAmountController.GetMetres(), c.want_metres);
    EXPECT_EQ(moving->MoveAmountController.GetBestDepth(), c.want_best);
  }
  // Writes back what the last case loaded, so the texts must come out unchanged.
  moving->SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::MoveAmount), "12_7");
  EXPECT_EQ(registry.GetText(SaveKeys::MoveFloor), "2");
}

TEST_F(PlayerControllerTest, TheDataModelReadsTheSquadFromItsCreationOn) {
  // The links give the addresses of the live objects, not copies, and no frame has to run before
  // they are set.
  EXPECT_EQ(PlayerLinks::Depth(), &moving->MoveAmountController);
  EXPECT_EQ(PlayerLinks::Abilities(), &player->Ability());
  world->Destroy(&player->gameObject());
  // After the frame that carries out the destruction, the links read null instead of pointing at a
  // dead player.
  world.Step();
  EXPECT_EQ(PlayerLinks::Depth(), nullptr);
  EXPECT_EQ(PlayerLinks::Abilities(), nullptr);
}

TEST_F(PlayerControllerTest, ResetPlayerGoesBackAndAnnouncesTheMoveAndTheDepth) {
  // Walks away from the origin first, so that the reset has a distance to undo.
  world.RunFrames(10, 1.0 / 32);
  int depth_events = 0;
  moving->MoveAmountController.onMetresChanged.AddListener(
      eng::Callback<int32_t>(eng::CallbackKey{this, &depth_events}, [&](int32_t) { ++depth_events; }));
  const int before = moves;
  player->ResetPlayer();
  EXPECT_EQ(player->transform().position(), (eng::Vector3{0, 0, 0}));
  // Exactly one announcement, however far the jump back is; the distance is not counted off in
  // half units.
  EXPECT_EQ(moves, before + 1);
  EXPECT_EQ(depth_events, 1);
  // States are shared single objects, so comparing addresses is enough to tell which one a member
  // is in.
  for (const auto& member : player->trCharacters) EXPECT_EQ(member->GetState(), &SearchState::Instance());
}

}  // namespace
}  // namespace game
