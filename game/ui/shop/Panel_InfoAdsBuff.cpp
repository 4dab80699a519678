/*
 * Shows one buff slot at a time and lets the player extend it by watching an ad. OpenPanel takes
 * the slot, fills the widgets and subscribes to the one-second tick; OnDisable drops both. A tap
 * goes from OnClickAds to the ad service, whose result comes back to OnAdsResult, which adds the
 * time to the slot that asked.
 */
#include "game/ui/shop/Panel_InfoAdsBuff.h"

#include "engine/core/Log.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/core/UiUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/network/IGameServer.h"

namespace game {

namespace {
bool IsFreeAds() {
  const JAds* ads = JAds::Find();
  return ads && ads->isFreeAds;
}
}  // namespace

void Panel_InfoAdsBuff::Awake() {
  if (btnAds) btnAds->onClick.AddListener(eng::Bind<&Panel_InfoAdsBuff::OnClickAds>(this));
}

void Panel_InfoAdsBuff::OpenPanel(Slot_AdsBuff* shown) {
  if (!shown) return;
  slot = shown;
  if (iconBuff) iconBuff->SetSprite(shown->iconBuff ? shown->iconBuff->sprite() : nullptr);
  if (shown->Data) {
    if (textName) textName->SetText(shown->Data->name);
    if (textInfo) textInfo->SetText(shown->Data->description);
  }
  RefreshTime();
  if (IsFreeAds()) {
    if (btnAds) NumberFormat::SetActiveIfChanged(&btnAds->gameObject(), false);
  } else {
    if (btnAds) NumberFormat::SetActiveIfChanged(&btnAds->gameObject(), true);
    // With ads removed Time() stays at MaxTime, so there is nothing to count down and no tick is
    // taken.
    if (JTimeManager* time = JTimeManager::Find())
      ticking_ += time->onEventSecond.Subscribe(eng::Bind<&Panel_InfoAdsBuff::RefreshTime>(this));
  }
  gameObject().SetActive(true);
}

void Panel_InfoAdsBuff::RefreshTime() {
  if (!slot) return;
  const int32_t time = slot->Time();
  if (textTime) textTime->SetText(UiUtil::ClockText(time));
  if (slider) slider->SetValue(static_cast<float>(time) / static_cast<float>(Slot_AdsBuff::MaxTime));
}

void Panel_InfoAdsBuff::OnClickAds() {
  if (!slot) return;
  // Strictly above: at exactly 21600 s an ad is still played, and 21600 + 7200 = 28800 is just
  // MaxTime.
  if (slot->Time() > kAdsLimit) {
    JCore_UI::ShowNotice(kFullNotice, eng::LogLevel::Info);
    return;
  }
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("Panel_InfoAdsBuff: no advertising service");
    OnAdsResult(false);
    return;
  }
  asking_ = slot;
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&Panel_InfoAdsBuff::OnAdsResult>(this));
}

void Panel_InfoAdsBuff::OnAdsResult(bool success) {
  // Taken and cleared first, so each request is credited once. OnDisable clears slot but not
  // asking_, so closing the panel during the ad does not lose the time.
  Slot_AdsBuff* buff = asking_ ? asking_.Get() : nullptr;
  asking_ = nullptr;
  if (!success) {
    JCore_UI::ShowNotice(kFailedNotice, eng::LogLevel::Info);
    return;
  }
  if (!buff) return;
  buff->AddTime(kAdsSeconds);
  buff->ActiveEffect();
  RefreshTime();
  if (!IsFreeAds() && buff->Data)
    if (IGameServer* server = GameServerSlot::Get())
      server->SendGEvent(ServerEventCodes::guideQuestEvent, kReportPrefix + buff->Data->name, "");
}

void Panel_InfoAdsBuff::OnDisable() {
  ticking_.Clear();
  slot = nullptr;
}

}  // namespace game
