/*
 * Keeps one floor tile under the squad by reacting to move and mine-start notices instead of
 * checking every frame. If the player or mine is not there at Start, that notice is not followed.
 */
#include "game/mine/BottomTile.h"

#include "engine/scene/Transform.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/managers/GameManager.h"
#include "game/mine/MineController.h"

namespace game {

namespace {
MovingController* Moving() {
  GameManager* manager = GameManager::Find();
  PlayerController* player = manager ? manager->Player.Get() : nullptr;
  return player ? player->MovingController.Get() : nullptr;
}
MineController* Mine() {
  GameManager* manager = GameManager::Find();
  return manager ? dynamic_cast<MineController*>(manager->MineController.get()) : nullptr;
}
}  // namespace

void BottomTile::Start() {
  // ReturnToStart relies on this, so the tile must stand at its laid-out place when Start runs.
  start_ = transform().position();
  if (MovingController* moving = Moving())
    listening_ += moving->onMoveCharacter.Subscribe(eng::Bind<&BottomTile::FollowSquad>(this));
  if (MineController* mine = Mine())
    listening_ += mine->onMineStarted.Subscribe(eng::Bind<&BottomTile::ReturnToStart>(this));
}

void BottomTile::OnDestroy() { listening_.Clear(); }

void BottomTile::FollowSquad() {
  GameManager* manager = GameManager::Find();
  PlayerController* player = manager ? manager->Player.Get() : nullptr;
  if (!player) return;
  // A tile at z 0 jumps once the squad passes 424.264, landing 848.528 further along its own
  // forward axis. Each notice moves it at most once.
  if (player->transform().position().z - transform().position().z > segmentLength)
    transform().SetPosition(transform().position() + transform().forward() * (2 * segmentLength));
}

void BottomTile::ReturnToStart() { transform().SetPosition(start_); }

}  // namespace game
