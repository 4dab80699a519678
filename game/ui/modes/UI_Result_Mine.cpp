/*
 * Shows what a mine run earned and can pay the same coins and gems once more for a watched
 * advertisement. ShowResult stores the run's figures, which UpdateUI, the payout and the count-up
 * read afterwards. The offer goes from OnClickAds through OnAdsResult to GetDoubleResult, which
 * pays and saves before CountUpRoutine animates the extra amount. A tick from the time manager
 * keeps the advertisement button in step with the game manager's timer.
 */
#include "game/ui/modes/UI_Result_Mine.h"

#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "game/core/JAds.h"
#include "game/core/JSceneManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/AdsTimer.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SoundCodes.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"

namespace game {

void UI_Result_Mine::Awake() {
  if (btnGoHome) btnGoHome->onClick.AddListener(eng::Bind<&UI_Result_Mine::GoHome>(this));
  if (btnAds) btnAds->onClick.AddListener(eng::Bind<&UI_Result_Mine::OnClickAds>(this));
  if (JTimeManager* time = JTimeManager::Find())
    ticking_ += time->onEventSecond.Subscribe(eng::Bind<&UI_Result_Mine::UpdateBtnAds>(this));
}

// The subscription holds a binding to this component, so it is dropped here before the event can
// call a destroyed panel.
void UI_Result_Mine::OnDestroy() { ticking_.Clear(); }

AdsTimer* UI_Result_Mine::Timer() {
  GameManager* game = GameManager::Find();
  return game ? game->adsTimer.get() : nullptr;
}

void UI_Result_Mine::ShowResult(int32_t seconds, double run_coins, double run_gems, bool win) {
  playSeconds = seconds;
  coins = run_coins;
  gems = run_gems;
  shownCoins = 0;
  shownGems = 0;
  if (JSoundManager* sound = JSoundManager::Find())
    sound->PlayOneShot(win ? SoundCodes::UiResult : SoundCodes::Lose);
  NumberFormat::SetActiveIfChanged(decoWin.Get(), win);
  NumberFormat::SetActiveIfChanged(decoLose.Get(), !win);
  // UpdateUI needs the panel active already, because UpdateBtnAds returns early on an inactive one
  // and the offer would keep its old look until the next tick.
  gameObject().SetActive(true);
  UpdateUI();
}

void UI_Result_Mine::UpdateUI() {
  if (textPlayTime) textPlayTime->SetText("플레이타임 : " + NumberFormat::FormatClock(playSeconds));
  // No play time, no rate: nothing to divide by.
  const double per_second = playSeconds > 0 ? coins / playSeconds : 0;
  // A run of 1200 coins in 60 seconds gives a rate of 20.
  if (textCoinPerSec) textCoinPerSec->SetText("초당획득코인 : " + NumberFormat::FormatShort(per_second));
  if (textCoin) textCoin->SetText(NumberFormat::FormatShort(coins));
  if (textGem) textGem->SetText(NumberFormat::FormatShort(gems));
  UpdateBtnAds();
}

void UI_Result_Mine::UpdateBtnAds() {
  if (!gameObject().activeInHierarchy()) return;
  NumberFormat::SetActiveIfChanged(tipAdsDouble.Get(), false);
  const AdsTimer* timer = Timer();
  // Without a timer the offer counts as ready, which also keeps the waiting text below from
  // reading a null timer.
  const bool ready = !timer || timer->IsReady();
  if (btnAds) btnAds->SetInteractable(ready);
  if (textAds) textAds->SetText(ready ? std::string(kAdsReady) : kAdsWaiting + timer->RemainingText());
  NumberFormat::SetActiveIfChanged(effectAds.Get(), ready);
}

void UI_Result_Mine::OnClickAds() {
  if (btnAds) btnAds->SetInteractable(false);
  NumberFormat::SetActiveIfChanged(effectAds.Get(), false);
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("UI_Result_Mine: no advertising service");
    // No answer will come without a service, so the button is restored from the timer here.
    UpdateBtnAds();
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_Result_Mine::OnAdsResult>(this));
}

void UI_Result_Mine::OnAdsResult(bool watched) {
  if (!gameObject().activeInHierarchy()) return;
  if (watched) {
    GetDoubleResult();
  } else {
    UpdateBtnAds();
  }
}

void UI_Result_Mine::GetDoubleResult() {
  if (AdsTimer* timer = Timer()) timer->SetDelay(0, 5, 0);
  if (btnAds) btnAds->SetInteractable(false);
  if (textAds) textAds->SetText(kAdsTaken);
  InventoryManager& wallet = InventoryManager::Instance();
  wallet.Insert(ItemAmount(ItemCodes::Coin, coins, false));
  wallet.Insert(ItemAmount(ItemCodes::Gem, gems, false));
  // The payout is complete and the save requested before the animation starts; the count-up is
  // display only, so cutting it short takes nothing from the player.
  SaveManager::Instance().Save();
  world().Tasks().Start(this, CountUpRoutine(), {}, "CountUpRoutine");
}

// Counts from 0 to the run's figures in 50 steps of 0.02 seconds, about a second in all, with one
// pickup sound per step. For 1000 coins a step is 20: the first shows 20, the forty-ninth 980, and
// the last adds the remaining 20.
eng::Task<> UI_Result_Mine::CountUpRoutine() {
  const double coin_step = coins / kCountSteps;
  const double gem_step = gems / kCountSteps;
  co_await eng::NextFrame();
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(SoundCodes::RewardsDouble);
  // Whatever rounding the division left is added up front; it is zero or tiny next to a step.
  AddShownReward(coins - kCountSteps * coin_step, gems - kCountSteps * gem_step);
  AddShownReward(coin_step, gem_step);
  int32_t steps = 1;
  co_await WaitCache::Instance().WaitSeconds(kStepSeconds);
  for (;;) {
    if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShotRandom(SoundCodes::pickupSounds);
    if (steps == kCountSteps) break;
    ++steps;
    // The last step adds what is left, so the count ends exactly at the run's figures.
    if (steps == kCountSteps) {
      AddShownReward(coins - shownCoins, gems - shownGems);
    } else {
      AddShownReward(coin_step, gem_step);
    }
    co_await WaitCache::Instance().WaitSeconds(kStepSeconds);
  }
}

void UI_Result_Mine::AddShownReward(double dCoins, double dGems) {
  shownCoins += dCoins;
  shownGems += dGems;
  if (textCoin) textCoin->SetText("추가보상 +" + NumberFormat::FormatShort(shownCoins));
  if (textGem) textGem->SetText("추가보상 +" + NumberFormat::FormatShort(shownGems));
}

void UI_Result_Mine::GoHome() {
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  NumberFormat::StartDelayedCall(this, eng::Bind<&UI_Result_Mine::HideAndGoToTown>(this), kCloseSeconds);
}

void UI_Result_Mine::HideAndGoToTown() {
  gameObject().SetActive(false);
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(kTownScene);
}

// Hides the panel at once, with no closing animation and no change of scene.
void UI_Result_Mine::CloseResult() { gameObject().SetActive(false); }

}  // namespace game
