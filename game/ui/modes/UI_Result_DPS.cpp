/*
 * Shows a ranking result and switches its reward button between a claimable state and a countdown.
 * ShowResult fills the panel and makes the claim available, a press on the reward button starts
 * the countdown, and the home button ends it. The flag isShown ties these together, since the
 * countdown loop runs only while it is set.
 */
#include "game/ui/modes/UI_Result_DPS.h"

#include "game/core/JSceneManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void UI_Result_DPS::Awake() {
  if (btnHome) btnHome->onClick.AddListener(eng::Bind<&UI_Result_DPS::GoHome>(this));
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_Result_DPS::OnClickReward>(this));
}

void UI_Result_DPS::ShowResult(const std::string& rankText, const std::string& damageText,
                               eng::SpritePtr medal) {
  gameObject().SetActive(true);
  // Set before any countdown can start, because the routine tests this flag first and would end at
  // once.
  isShown = true;
  if (textRank) textRank->SetText(rankText);
  if (textDamage) textDamage->SetText(damageText);
  if (imgMedal) {
    if (medal) imgMedal->SetSprite(medal);
    NumberFormat::SetActiveIfChanged(&imgMedal->gameObject(), medal != nullptr);
  }
  UpdateUI(true);
}

void UI_Result_DPS::UpdateUI(bool rewardReady) {
  if (textGetRewardButton) NumberFormat::SetActiveIfChanged(&textGetRewardButton->gameObject(), rewardReady);
  if (textGetRewardNextTime)
    NumberFormat::SetActiveIfChanged(&textGetRewardNextTime->gameObject(), !rewardReady);
  if (btnReward) btnReward->SetInteractable(rewardReady);
  // A countdown still running is reused, so repeated calls don't leave two loops writing the same
  // label.
  if (!rewardReady && !countdown_.IsRunning())
    countdown_ = world().Tasks().Start(this, ResetCountdownRoutine(), {}, "ResetCountdownRoutine");
}

eng::Task<> UI_Result_DPS::ResetCountdownRoutine() {
  while (isShown) {
    const eng::TimeSpan left = TimeUtil::GetDateAfterDays(1) - TimeUtil::Now();
    if (textGetRewardNextTime) textGetRewardNextTime->SetText(kCountdownPrefix + left.ToString());
    co_await WaitCache::Instance().WaitSeconds(1);
  }
}

void UI_Result_DPS::OnClickReward() { UpdateUI(false); }

void UI_Result_DPS::GoHome() {
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  // The countdown loop sees this after its current one-second wait; the panel itself stays active
  // for the 0.8 second close.
  isShown = false;
  NumberFormat::StartDelayedCall(this, eng::Bind<&UI_Result_DPS::HideAndGoToTown>(this), kCloseSeconds);
}

void UI_Result_DPS::HideAndGoToTown() {
  gameObject().SetActive(false);
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(kTownScene);
}

}  // namespace game
