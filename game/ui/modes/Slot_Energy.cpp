/*
 * Shows a mode's energy with its refill countdown and runs the refill by advertisement. The refill
 * is a chain: the button asks for confirmation, the confirmation starts the advertisement, and its
 * result fills the energy. The energy is held weakly and looked up again at each step, so it may
 * go away between any two of them. The once-a-second redraw is subscribed only while the slot is
 * enabled.
 */
#include "game/ui/modes/Slot_Energy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/items/ModeEnergy.h"
#include "game/network/IGameServer.h"

namespace game {

void Slot_Energy::Init(ModeEnergy* ticket) {
  ticket_ = ticket;
  // A hidden slot needs no redraw here: OnEnable refreshes it when it is shown.
  if (gameObject().activeInHierarchy()) Refresh();
}

ModeEnergy* Slot_Energy::ticket() const { return ticket_.Get(); }

void Slot_Energy::Refresh() {
  const ModeEnergy* energy = ticket();
  if (!energy) return;
  if (text_AmountTicket)
    text_AmountTicket->SetText(eng::Format("{0} / {1}", energy->GetAmount(), ModeEnergy::maxEnergy));
  if (text_LeftTimeTicket) text_LeftTimeTicket->SetText(RefillTimeText());
}

std::string Slot_Energy::RefillTimeText() const {
  const ModeEnergy* energy = ticket();
  if (!energy || energy->GetAmount() >= ModeEnergy::maxEnergy) return "";
  // Between two once-a-second charges the elapsed time can pass the interval, and while the clock
  // stands still it reads negative: what is left stays within 0 .. the interval.
  const eng::TimeSpan left =
      std::clamp(RefillInterval() - energy->GetElapsed(), eng::TimeSpan(), RefillInterval());
  // With 3 minutes 5 seconds elapsed, 6:55 is left and the text is "+6:55"; right after a charge
  // it is "+10:00". D2 pads the seconds to two digits.
  return eng::Format("+{0}:{1:D2}", left.Minutes(), left.Seconds());
}

void Slot_Energy::OnClickRefill() {
  const ModeEnergy* energy = ticket();
  if (!energy) return;
  // A full energy ends here, so no advertisement is offered for a refill that would add nothing.
  if (energy->GetAmount() >= ModeEnergy::maxEnergy) {
    JCore_UI::ShowNotice(kFullNotice, eng::LogLevel::Info);
    return;
  }
  JCore_UI* core = JCore_UI::Find();
  if (!core || !core->JCore_UI_Confirm) {
    eng::Log::Error("Slot_Energy: no confirmation popup");
    return;
  }
  core->JCore_UI_Confirm->OpenConfirm(eng::Bind<&Slot_Energy::WatchRefillAd>(this), kRefillConfirm, nullptr,
                                      false);
}

void Slot_Energy::WatchRefillAd() {
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("Slot_Energy: no advertising service");
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&Slot_Energy::OnRefillAdResult>(this));
}

void Slot_Energy::OnRefillAdResult(bool success) {
  if (!success) return;
  if (ModeEnergy* energy = ticket()) energy->FillToMax();
  const JAds* ads = JAds::Find();
  // The report is sent only when advertisements are not removed.
  if (!(ads && ads->isFreeAds))
    if (IGameServer* server = GameServerSlot::Get())
      server->SendGEvent(ServerEventCodes::guideQuestEvent, kRefillReport, "");
  if (gameObject().activeInHierarchy()) Refresh();
}

void Slot_Energy::Awake() {
  if (button_TicketBuy) button_TicketBuy->onClick.AddListener(eng::Bind<&Slot_Energy::OnClickRefill>(this));
}

void Slot_Energy::OnEnable() {
  // Drawn at once, so the texts do not stay stale until the next second's event.
  Refresh();
  if (JTimeManager* time = JTimeManager::Find())
    ticking_ += time->onEventSecond.Subscribe(eng::Bind<&Slot_Energy::Refresh>(this));
}

// Pairs with the subscription in OnEnable; without it each time the slot is shown again would add
// another redraw per second.
void Slot_Energy::OnDisable() { ticking_.Clear(); }

}  // namespace game
