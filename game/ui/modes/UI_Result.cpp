#include "game/ui/modes/UI_Result.h"

#include "engine/core/Log.h"
#include "game/core/JAds.h"
#include "game/core/JSoundManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/ModeEnergy.h"

namespace game {

void UI_Result::Awake() {
  if (btnGoHome) btnGoHome->onClick.AddListener(eng::Bind<&UI_Result::OnClickGoHome>(this));
  if (btnAds) btnAds->onClick.AddListener(eng::Bind<&UI_Result::OnClickAds>(this));
}

void UI_Result::SetPlayNext(eng::Action action, ModeEnergy* ticket) {
  playNext = std::move(action);
  SetTicket(ticket);
}

void UI_Result::SetTicket(ModeEnergy* ticket) { ticket_ = ticket; }

void UI_Result::ShowResult(int32_t, const std::string& scoreText, double, double diamonds,
                           eng::Callback<bool> close) {
  world().Tasks().Stop(hide_);  // a close still under way no longer hides the screen
  open_ = true;
  if (textScore) textScore->SetText(scoreText);
  onClose = std::move(close);
  if (textDia) textDia->SetText(NumberFormat::FormatLong(diamonds));
  if (textDia_Ads) textDia_Ads->SetText(NumberFormat::FormatLong(diamonds * 3));
  const JAds* ads = JAds::Find();
  const bool free_ads = ads && ads->isFreeAds;
  // Three times nothing is nothing: without diamonds there is no offer, and home is the way out.
  const bool offer = diamonds != 0;
  if (btnAds) {
    NumberFormat::SetActiveIfChanged(&btnAds->gameObject(), offer);
    btnAds->SetInteractable(true);
  }
  if (btnGoHome) btnGoHome->SetInteractable(!offer || !free_ads);
  ModeEnergy* ticket = ticket_.Get();
  if (Slot_Energy) {
    Slot_Energy->Init(ticket);
    NumberFormat::SetActiveIfChanged(&Slot_Energy->gameObject(), ticket != nullptr);
  }
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(kShowSound);
  // The closing animations ran backwards at the last close: they open the screen again.
  for (const auto& animation : animOut)
    if (animation) animation->PlayForward();
  gameObject().SetActive(true);
}

void UI_Result::OnClickGoHome() {
  if (!open_) return;
  if (onClose) onClose(false);
  Close();
}

void UI_Result::OnClickAds() {
  if (!open_) return;
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("UI_Result: no advertising service");
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_Result::OnAdsResult>(this));
}

void UI_Result::OnAdsResult(bool watched) {
  // An answer that comes after the screen closed (home was pressed meanwhile) pays nothing.
  if (!watched || !open_) return;
  if (onClose) onClose(true);
  Close();
}

void UI_Result::Close() {
  if (!open_) return;
  open_ = false;
  if (btnGoHome) btnGoHome->SetInteractable(false);
  if (btnAds) btnAds->SetInteractable(false);
  const eng::Action next = playNext;
  playNext = {};
  onClose = {};
  SetTicket(nullptr);
  if (togglePlayNext && togglePlayNext->isOn() && next) next();
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  hide_ = NumberFormat::StartDelayedCall(this, eng::Bind<&UI_Result::Hide>(this), kCloseSeconds);
}

void UI_Result::Hide() { gameObject().SetActive(false); }

}  // namespace game
