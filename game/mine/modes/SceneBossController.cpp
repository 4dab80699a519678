/*
 * Runs the boss fight: set-up, countdown, timed guard refills and the two ways to end. A win comes
 * from the boss's death and a loss from the clock or the go-home button, and whichever comes first
 * sets ended, which shuts out the other. Work left for after the scene change goes through static
 * or free functions, so it does not depend on this controller.
 */
#include "game/mine/modes/SceneBossController.h"

#include <string>

#include "engine/text/Format.h"
#include "game/combat/CharacterController.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/mine/BossManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/MineController.h"
#include "game/mine/OreCube.h"
#include "game/mine/modes/MapTile_Boss.h"
#include "game/mine/modes/RunResult.h"
#include "game/ui/UI_Controller.h"

namespace game {

namespace {
BossManager* Bosses() {
  GameManager* manager = GameManager::Find();
  return manager ? manager->BossManager.get() : nullptr;
}

// The result screen's closing: the stage's claim, tripled after an advertisement.
void ClaimReward(bool tripled) {
  if (BossManager* bosses = Bosses()) bosses->Clear(tripled);
}
}  // namespace

void SceneBossController::SetupScene() {
  ResetMine();
  // No go-home action during the countdown; BindGiveUp sets it afterwards.
  ShowControlBar(nullptr);
  BossManager* bosses = Bosses();
  if (UI_Controller* controller = Controller()) {
    if (controller->TextMaxMoveAmount) controller->TextMaxMoveAmount->SetText("");
    if (controller->TextMoveAmount)
      controller->TextMoveAmount->SetText("특수 광산 Stage " +
                                          std::to_string(bosses ? bosses->GetLevel() : 1));
  }
  ShowWorld(-1);
  MapTile_Boss* tile = mapTile.Get();
  if (MineController* mine = Mine()) mine->SetCurrentTile(tile);
  ShowCamera();
  UpdateTimeUI();
  if (OreCube* boss = tile ? tile->boss.Get() : nullptr) {
    followed_ = boss;
    // Subscribed before GenOre fills the boss, so a health change raised by that fill already
    // reaches the slider.
    boss_ += boss->HP().onValueChanged.Subscribe(
        eng::Callback<double>::Bind<&SceneBossController::OnBossHpChanged>(this));
    boss_ += boss->HP().onDied.Subscribe(eng::Bind<&SceneBossController::OnBossKilled>(this));
  }
  if (tile && bosses) tile->GenOre(bosses->GetHp(), bosses->GetDefence(), kGuards);
  if (PlayerController* player = Player())
    for (auto& member : player->trCharacters)
      if (CharacterController* c = member.Get()) c->RefreshWeapon();
  DelayStart(eng::Bind<&SceneBossController::BindGiveUp>(this));
}

void SceneBossController::Unfollow() {
  followed_ = nullptr;
  // Drops both subscriptions, so the boss cube no longer calls into this controller.
  boss_.Clear();
}

void SceneBossController::OnDestroy() { Unfollow(); }

void SceneBossController::BindGiveUp() {
  // FinishRun has taken the go-home action off by then, and binding here would put it back.
  if (ended) return;
  if (UI_Controller* controller = Controller())
    controller->SetGoHome(eng::Bind<&SceneBossController::FailRun>(this));
}

void SceneBossController::UpdateTimeUI() {
  if (textTime) textTime->SetText(TimeText(timeLeft));
  if (sliderTime) sliderTime->SetValue(timeLeft / kRunSeconds);
}

void SceneBossController::OnBossHpChanged(double /*value*/) {
  OreCube* boss = followed_.Get();
  if (sliderHP && boss) {
    const double maximum = boss->HP().max();
    // A boss with 750 of 3000 health gives 0.25; a maximum of 0 gives an empty bar instead of a
    // division by zero.
    sliderHP->SetValue(maximum > 0 ? static_cast<float>(boss->HP().value() / maximum) : 0.0f);
  }
}

void SceneBossController::FixedUpdate() {
  // The clock, the refills and the timeout all wait while the squad is stopped.
  if (ended || IsSquadStopped()) return;
  timeLeft -= StepSeconds();
  UpdateTimeUI();
  // The threshold goes 20, 10, 0, one step per refill. At 0 the last refill still runs just before
  // the run fails.
  if (timeLeft <= nextRegenTime) {
    if (MapTile_Boss* tile = mapTile.Get())
      if (const BossManager* bosses = Bosses())
        tile->ReGenOre(bosses->GetHp(), bosses->GetDefence(), kRegenGuards);
    // Done after the refill, so the characters search with the new guards already in place.
    if (PlayerController* player = Player())
      for (auto& member : player->trCharacters)
        if (CharacterController* c = member.Get()) c->SearchTarget();
    nextRegenTime -= kRegenEvery;
  }
  if (timeLeft <= 0) FailRun();
}

void SceneBossController::FailRun() {
  // Checked here because FinishRun's own check comes too late: the refund would already be queued,
  // and a run that was won would get its energy back too.
  if (ended) return;
  // Queued before EndRun asks for the scene, so the refund is waiting when that scene arrives.
  if (JSceneManager* scenes = JSceneManager::Instance())
    scenes->AddListOnScene(kReturnScene, eng::Action(&SceneBossController::RefundEnergy));
  EndRun();
}

void SceneBossController::EndRun() { FinishRun(); }

void SceneBossController::RefundEnergy() {
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Energy, kRefund, false));
  JCore_UI::ShowNotice(eng::Format("보스 도전에 실패하여 {0} {1}개를 돌려받았습니다",
                                   ItemRegistry::GetName(ItemCodes::Energy), kRefund),
                       eng::LogLevel::Info);
}

void SceneBossController::OnBossKilled() {
  if (ended) return;
  // Ending first sets ended, so a timeout or a go-home press can no longer turn the win into a
  // loss.
  EndRun();
  BossManager* bosses = Bosses();
  ModeEnergy* ticket = bosses ? &bosses->EnergyData : nullptr;
  RunResult::SetPlayNext(RunResult::PressBossEnter(), ticket);
  // Level and reward are read now, while Clear runs only when the screen closes, so the screen
  // shows the stage just beaten. With 12.5 seconds left, the time used is 17.
  RunResult::Show(ticket, UsedSeconds(), "Stage : " + std::to_string(bosses ? bosses->GetLevel() : 1), 0,
                  bosses ? bosses->GetReward() : 0, eng::Callback<bool>(&ClaimReward));
}

}  // namespace game
