/*
 * Runs a countdown that kills refill, from set-up to pay-out. SetupScene starts the mine and
 * subscribes to unit deaths; after that OnUnitKilled adds time and points while FixedUpdate takes
 * time away, both through timeLeft. EndRun is reached from the control bar or from FixedUpdate at
 * zero, and turns the score into the reward.
 */
#include "game/mine/modes/SceneInfiniteMineController.h"

#include <algorithm>
#include <string>

#include "engine/text/Format.h"
#include "game/combat/JUnit.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MineKind.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/MineController.h"
#include "game/mine/World_Mine.h"
#include "game/mine/modes/RunResult.h"

namespace game {

namespace {
// One infinite-mine layout shared by every run.
struct SharedInfiniteMine {
  InfiniteMine mine;
};

eng::Callback<JUnit*> KilledListener(SceneInfiniteMineController* controller) {
  return eng::Callback<JUnit*>::Bind<&SceneInfiniteMineController::OnUnitKilled>(controller);
}
}  // namespace

void SceneInfiniteMineController::SetupScene() {
  ResetMine();
  ShowControlBar(eng::Bind<&SceneInfiniteMineController::EndRun>(this), true, true);
  ShowWorld(World_Mine::kIndex);
  if (MineController* mine = Mine()) {
    mine->mineDefinition = &Singleton<SharedInfiniteMine>::Instance().mine;
    // Both callbacks look the controller up through this Ref at each call, so one that runs after
    // it is gone counts nothing or reads 0 metres.
    eng::Ref<SceneInfiniteMineController> self = this;
    mine->StartMine(eng::Action([self] {
                      if (SceneInfiniteMineController* c = self.Get()) ++c->metres;
                    }),
                    [self] {
                      const SceneInfiniteMineController* c = self.Get();
                      return c ? c->metres : 0;
                    });
  }
  ShowCamera();
  kills_ += GameEvents::Get().onUnitDied.Subscribe(KilledListener(this));
  UpdateTimeUI();
  UpdateScoreText();
  DelayStart();
}

void SceneInfiniteMineController::OnDestroy() { kills_.Clear(); }

void SceneInfiniteMineController::OnUnitKilled(JUnit* /*unit*/) {
  // The cap swallows the excess: 14.95 s becomes 15, not 15.05.
  timeLeft = std::min(timeLeft + kKillBonus, kMaxTime);
  ++score;
  // UpdateScoreText reads score when it runs, so after several kills in one frame it shows their
  // total.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&SceneInfiniteMineController::UpdateScoreText>(this));
  else
    UpdateScoreText();
}

void SceneInfiniteMineController::UpdateScoreText() {
  if (textScore) textScore->SetText(NumberFormat::FormatComma(score));
}

void SceneInfiniteMineController::UpdateTimeUI() {
  // A fraction of the full clock: 7.5 s left gives 0.5. The last step can pass a value just below
  // 0.
  if (sliderTime) sliderTime->SetValue(timeLeft / kMaxTime);
}

void SceneInfiniteMineController::OnEventTimeSec() {
  ++elapsedSeconds;
  // 65 seconds read 1:05; minutes are not folded into hours.
  if (textTime) textTime->SetText(eng::Format("{0}:{1:D2}", elapsedSeconds / 60, elapsedSeconds % 60));
}

void SceneInfiniteMineController::FixedUpdate() {
  if (ended || IsSquadStopped()) return;
  timeLeft -= StepSeconds();
  UpdateTimeUI();
  if (timeLeft <= 0) EndRun();
}

void SceneInfiniteMineController::EndRun() {
  // A refused finish leaves here before anything is paid or recorded.
  if (!FinishRun()) return;
  GameManager* manager = Game();
  InfiniteMineManager* records = manager ? manager->InfiniteMineManager.get() : nullptr;
  // Read before SetBestScore, because the reward is measured against the previous best.
  const int32_t reward = records ? records->GetReward(score) : 0;
  if (records) records->SetBestScore(score);
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Dia, reward, false));
  // The tripled offer pays twice the reward more, the same way; the scene is gone by then.
  eng::Callback<bool> on_close([reward](bool tripled) {
    // Uses only its own copy of reward: 40 paid above plus 80 here makes 120.
    if (tripled) InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Dia, 2 * reward, false));
  });
  RunResult::Show(records ? &records->EnergyData : nullptr, elapsedSeconds,
                  "Score : " + std::to_string(score), 0, reward, std::move(on_close));
}

}  // namespace game
