/*
 * Runs the golden temple: a timed dig on one tile whose score is the coins gained. SetupScene
 * fills the tile from a shared ore pool, OnEventItem adds each coin gain to gold, and FixedUpdate
 * counts down and has the tile refill broken cubes. Timeout and go-home both lead to EndRun, which
 * records the score and opens the result screen.
 */
#include "game/mine/modes/SceneGoldenTempleController.h"

#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/OrePool.h"
#include "game/managers/GameManager.h"
#include "game/mine/MineController.h"
#include "game/mine/modes/MapTile_GoldenTemple.h"
#include "game/mine/modes/RunResult.h"

namespace game {

namespace {
// Held by a singleton instead of the controller, so later visits reuse the pool.
struct TemplePoolState {
  std::unique_ptr<OrePool> pool;
};
// Stone, coal, lead and quartz.
constexpr int32_t kTempleOres[] = {1, 2, 3, 4};
}  // namespace

const OrePool* SceneGoldenTempleController::TemplePool() {
  // Null until the first SetupScene has built the pool, so callers must check it.
  return Singleton<TemplePoolState>::Instance().pool.get();
}

void SceneGoldenTempleController::SetupScene() {
  auto& state = Singleton<TemplePoolState>::Instance();
  if (!state.pool) {
    state.pool = std::make_unique<OrePool>();
    for (int32_t code : kTempleOres) state.pool->Add(code, 1);
  }
  ResetMine();
  ShowControlBar(eng::Bind<&SceneGoldenTempleController::EndRun>(this));
  ShowWorld(-1);
  MapTile_GoldenTemple* tile = mapTile.Get();
  if (MineController* mine = Mine()) mine->SetCurrentTile(tile);
  if (tile) tile->GenOre(*state.pool, kFloor, kMetre);
  ShowCamera();
  UpdateTimeUI();
  UpdateGoldText();
  DelayStart();
}

void SceneGoldenTempleController::OnEventItem(ItemChange notice) {
  // Other items, and coin changes that are not inserts, leave the score alone, so spending coins
  // does not lower it.
  if (notice.result != ItemChangeResult::INSERT || notice.change.itemCode != ItemCodes::Coin) return;
  gold += static_cast<double>(notice.change.amount);
  UpdateGoldText();
}

void SceneGoldenTempleController::UpdateGoldText() {
  if (textGold) textGold->SetText(NumberFormat::FormatComma(gold));
}

void SceneGoldenTempleController::UpdateTimeUI() {
  if (textTime) textTime->SetText(TimeText(timeLeft));
  if (sliderTime) sliderTime->SetValue(timeLeft / kRunSeconds);
}

void SceneGoldenTempleController::FixedUpdate() {
  if (ended || IsSquadStopped()) return;
  timeLeft -= StepSeconds();
  UpdateTimeUI();
  // Checked before the timeout, so a refill due on the last step still happens. The threshold then
  // drops by kRegenEvery, even if there was no tile to refill.
  if (timeLeft <= nextRegenTime) {
    if (MapTile_GoldenTemple* tile = mapTile.Get())
      if (const OrePool* pool = TemplePool()) tile->ReGenOre(*pool);
    nextRegenTime -= kRegenEvery;
  }
  if (timeLeft <= 0) EndRun();
}

void SceneGoldenTempleController::EndRun() {
  // Only the first end gets past this, so the score is recorded and the result shown once per run.
  if (!FinishRun()) return;
  GameManager* manager = Game();
  GoldenTempleManager* records = manager ? manager->GoldenTempleManager.get() : nullptr;
  if (records) records->SetBestScore(gold);
  // The score is passed as text for display and as a number; diamonds are 0 and closing has no
  // callback, so nothing is left to claim.
  RunResult::Show(records ? &records->EnergyData : nullptr, static_cast<int32_t>(kRunSeconds),
                  NumberFormat::FormatComma(gold), gold, 0, nullptr);
}

}  // namespace game
