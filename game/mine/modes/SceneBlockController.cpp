/*
 * Runs the block challenge from set-up to reward. Each tile reports through OnTileCleared, which
 * moves the squad to the next tile or, after the last, ends the run and pays. FixedUpdate counts
 * the time down and ends the run without pay, as the go-home action does.
 */
#include "game/mine/modes/SceneBlockController.h"

#include "game/core/JSoundManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/BlockManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/MapTile.h"
#include "game/mine/MineController.h"

namespace game {

namespace {
BlockManager* Blocks(GameManager* manager) { return manager ? manager->BlockManager.get() : nullptr; }
}  // namespace

void SceneBlockController::SetupScene() {
  ResetMine();
  ShowControlBar(eng::Bind<&SceneBlockController::EndRun>(this));
  ShowWorld(-1);
  if (MineController* mine = Mine()) mine->SetCurrentTile(mapTiles.empty() ? nullptr : mapTiles[0].Get());
  ShowCamera();
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayBGM(kSetupBgm);
  UpdateTimeUI();
  UpdateProgressUI();
  SetupBlocks();
  DelayStart();
}

void SceneBlockController::SetupBlocks() {
  const BlockManager* blocks = Blocks(Game());
  // Read once, so all tiles get the same health.
  const double health = blocks ? blocks->GetHp() : 0;
  for (auto& ref : mapTiles)
    if (MapTile* tile = ref.Get()) {
      tile->Init(eng::Callback<MapTile*>::Bind<&SceneBlockController::OnTileCleared>(this));
      tile->GenOre(kBlockOre, health, kBlockArmor);
    }
}

void SceneBlockController::OnTileCleared(MapTile* /*tile*/) {
  // A tile cleared after the timeout or go-home neither counts nor pays.
  if (ended) return;
  ++clearedCount;
  UpdateProgressUI();
  // The new count is also the index of the next tile: with five tiles, the first clear selects
  // index 1, and the fifth makes the count 5 and goes on to the win.
  if (clearedCount < static_cast<int32_t>(mapTiles.size())) {
    if (MineController* mine = Mine())
      mine->SetCurrentTile(mapTiles[static_cast<size_t>(clearedCount)].Get());
    return;
  }
  EndRun();
  GrantClearReward();
}

void SceneBlockController::GrantClearReward() {
  BlockManager* blocks = Blocks(Game());
  if (!blocks) return;
  // The reward is taken before Clear raises the level, so the payment is for the level just
  // beaten.
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Timer, blocks->GetReward(), false));
  blocks->Clear();
}

void SceneBlockController::UpdateTimeUI() {
  if (textTime) textTime->SetText(TimeText(timeLeft));
  // The bar runs from 1 down to 0: 45 seconds left gives 0.75.
  if (sliderTime) sliderTime->SetValue(timeLeft / kRunSeconds);
}

void SceneBlockController::UpdateProgressUI() {
  // An empty tile list is skipped because it would divide by zero.
  if (sliderRate && !mapTiles.empty())
    sliderRate->SetValue(static_cast<float>(clearedCount) / static_cast<float>(mapTiles.size()));
}

void SceneBlockController::FixedUpdate() {
  if (ended || IsSquadStopped()) return;
  timeLeft -= StepSeconds();
  UpdateTimeUI();
  if (timeLeft <= 0) EndRun();
}

void SceneBlockController::EndRun() { FinishRun(); }

}  // namespace game
