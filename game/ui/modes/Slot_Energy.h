#pragma once
// The entry energy of one side mode: the energy held out of 5, the time to the next point, and a
// refill to 5 after a rewarded advertisement. The owning screen binds the mode's energy; while shown
// the slot redraws once a second.
#include <memory>
#include <string>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ModeEnergy;

class Slot_Energy : public eng::Component {
  ENG_COMPONENT(Slot_Energy)

 public:
  static constexpr const char* kFullNotice = "에너지가 최대입니다";
  static constexpr const char* kRefillConfirm = "광고를 시청하고 에너지를 최대로 충전합니다";
  static constexpr const char* kRefillReport = "광고_에너지리필";
  // The regeneration time of one point.
  static eng::TimeSpan RefillInterval() { return eng::TimeSpan::FromMinutes(10); }

  Slot_Energy() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::button_TicketBuy, &Self::text_AmountTicket, &Self::text_LeftTimeTicket);
  }

  eng::Ref<eng::Button> button_TicketBuy;
  eng::Ref<eng::TextBase> text_AmountTicket;
  eng::Ref<eng::TextBase> text_LeftTimeTicket;

  // Binds the energy shown (none clears it) and redraws when shown.
  void Init(ModeEnergy* ticket);
  // The bound energy; null when none is bound or its owner is gone.
  ModeEnergy* ticket() const;

  // "{amount} / 5" and RefillTimeText; nothing without an energy.
  void Refresh();
  // "" when full; otherwise the time left to the next point as "+m:ss", never below "+0:00".
  std::string RefillTimeText() const;
  void OnClickRefill();
  void WatchRefillAd();
  void OnRefillAdResult(bool success);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Weak<ModeEnergy> ticket_;
  eng::Subscriptions ticking_;
};

}  // namespace game
