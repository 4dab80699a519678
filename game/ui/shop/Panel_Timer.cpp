/*
 * Offers two ways to shorten a countdown: timer items, or diamonds that finish it. OpenPanel
 * stores the end time and two callbacks; limits and cost are then worked out afresh from endTime
 * and the clock. Both payments keep one order: take the items, close the panel, run the opener's
 * callback, which is left to act on the countdown. The held amount is followed by a subscription
 * that lasts until destruction, the seconds by one that lasts only while enabled.
 */
#include "game/ui/shop/Panel_Timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;

void SetInteractable(const eng::Ref<eng::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}
}  // namespace

void Panel_Timer::OpenPanel(eng::DateTime end, eng::Callback<int> timersSpent, eng::Action diaPaid) {
  endTime = end;
  onUseTimers = std::move(timersSpent);
  onUseDia = std::move(diaPaid);
  chosenCount = MaxUsable();
  UpdateUI();
  gameObject().SetActive(true);
}

void Panel_Timer::ClosePanel() { gameObject().SetActive(false); }

double Panel_Timer::RemainMinutes() const {
  return std::max(0.0, (endTime - TimeUtil::Now()).TotalMinutes());
}

// Rounding up lets the last timer overshoot: 12 minutes left gives ceil(2.4) = 3 timers, and an
// expired countdown gives 0.
int Panel_Timer::TimersNeeded() const {
  return static_cast<int>(std::ceil(RemainMinutes() / kMinutesPerTimer));
}

int Panel_Timer::MaxUsable() const {
  auto entry = InventoryManager::Instance().GetEntry(ItemCodes::Timer);
  const double held = entry ? std::floor(entry->GetAmount()) : 0;
  return static_cast<int>(std::min<double>(held, TimersNeeded()));
}

// A started minute is charged whole: 90 seconds left costs 500 × 2 = 1000.
double Panel_Timer::DiaCost() const { return kDiaPerMinute * std::ceil(RemainMinutes()); }

void Panel_Timer::OnClickMin() {
  chosenCount = 1;
  UpdateUI();
}
void Panel_Timer::OnClickSub() {
  chosenCount -= 1;
  UpdateUI();
}
void Panel_Timer::OnClickAdd() {
  chosenCount += 1;
  UpdateUI();
}
void Panel_Timer::OnClickMax() {
  chosenCount = MaxUsable();
  UpdateUI();
}

void Panel_Timer::UpdateUI() {
  const int max_usable = MaxUsable();
  if (textTime) textTime->SetText(kTimePrefix + ToStringRemainTime());
  // These button states are what bound chosenCount, since the click handlers step it without
  // checking: minus works only above 1, plus only below the usable maximum.
  SetInteractable(btnMinTimer, chosenCount > 1);
  SetInteractable(btnSubTimer, chosenCount > 1);
  SetInteractable(btnAddTimer, chosenCount < max_usable);
  SetInteractable(btnMaxTimer, chosenCount < max_usable);
  if (textUseAmount) textUseAmount->SetText(std::to_string(chosenCount));
  if (textTimeCanUse)
    textTimeCanUse->SetText(kCanUsePrefix + NumberFormat::FormatMinutes(max_usable * kMinutesPerTimer));
  if (textCostDia) textCostDia->SetText(NumberFormat::FormatComma(DiaCost()));
}

// The maximum shrinks as time runs: with plenty of timers held and 6 chosen, the count drops to 5
// once 25 minutes remain. It is only lowered here, never raised.
void Panel_Timer::OnSecond() {
  const int max_usable = MaxUsable();
  if (chosenCount > max_usable) chosenCount = max_usable;
  UpdateUI();
}

// Ignores the change it is given and reads the current holding, so Awake can call it directly for
// the first fill.
void Panel_Timer::RefreshTimerAmount(ItemChange) {
  auto entry = InventoryManager::Instance().GetEntry(ItemCodes::Timer);
  const double held = entry ? entry->GetAmount() : 0;
  if (textAmountTimer) textAmountTimer->SetText(NumberFormat::FormatByStyle(held, NumberStyle::CommaGrade));
  SetInteractable(btnUseTimer, held >= 1);
}

void Panel_Timer::OnClickUseTimer() {
  // The count is 0 when no whole timer is held or the time is up; nothing is spent and the
  // callback does not run.
  if (chosenCount < 1) {
    ClosePanel();
    return;
  }
  if (!InventoryManager::Instance().Use(ItemAmount(ItemCodes::Timer, chosenCount, false))) {
    JCore_UI::ShowNotice(kNotEnough, eng::LogLevel::Info);
    return;
  }
  // Count and callback are copied before closing, so done() works on its own copies even if the
  // callback reopens this panel and overwrites the members.
  const int spent = chosenCount;
  const eng::Callback<int> done = onUseTimers;
  ClosePanel();
  done(spent);
}

void Panel_Timer::OnClickUseDia() {
  if (endTime <= TimeUtil::Now()) {
    ClosePanel();
    return;
  }
  // The price is fixed here and captured by the callback, so the player pays the figure shown in
  // the confirm text even if minutes pass meanwhile.
  const double price = DiaCost();
  JCore_UI* core = JCore_UI::Find();
  if (!core || !core->JCore_UI_Confirm) {
    eng::Log::Error("Panel_Timer: no confirmation popup");
    return;
  }
  const std::string text = ItemRegistry::GetName(ItemCodes::Dia) + " 재료 " + NumberFormat::FormatComma(price) +
                           "개를 사용하여\n즉시 완료합니다";
  // Tapping again builds an equal key, since the panel and the static tag both keep their
  // addresses.
  static const char kPayTag = 0;
  const eng::CallbackKey key{static_cast<const void*>(this), &kPayTag, 0};
  core->JCore_UI_Confirm->OpenConfirm(
      eng::Action(key, [this, price] { PayDia(price); }, eng::CallbackOwner::Of(this)), text, nullptr, false);
}

void Panel_Timer::PayDia(double price) {
  // The countdown may have run out while the confirm was open: nothing is charged then.
  if (endTime <= TimeUtil::Now()) {
    ClosePanel();
    return;
  }
  if (!InventoryManager::Instance().Use(ItemAmount(ItemCodes::Dia, price, false))) {
    JCore_UI::ShowNotice(ItemRegistry::GetName(ItemCodes::Dia) + " " + kNotEnough, eng::LogLevel::Info);
    return;
  }
  const eng::Action done = onUseDia;
  ClosePanel();
  done();
}

std::string Panel_Timer::ToStringRemainTime() const {
  const eng::DateTime now = TimeUtil::Now();
  if (endTime <= now) return "0";
  const eng::TimeSpan span = endTime - now;
  // At most two units are shown and the smaller ones cut off: 1 h 5 min 40 s reads "1시간 5분". Days
  // are tested first because Hours() leaves out whole days.
  if (span.Days() >= 1) return eng::Format("{0}일 {1}시간", span.Days(), span.Hours());
  if (span.TotalHours() < 1 && span.TotalMinutes() < 1) return eng::Format("{0}초", span.Seconds());
  if (span.TotalHours() < 1) return eng::Format("{0}분 {1}초", span.Minutes(), span.Seconds());
  return eng::Format("{0}시간 {1}분", span.Hours(), span.Minutes());
}

void Panel_Timer::Awake() {
  if (btnMinTimer) btnMinTimer->onClick.AddListener(eng::Bind<&Panel_Timer::OnClickMin>(this));
  if (btnSubTimer) btnSubTimer->onClick.AddListener(eng::Bind<&Panel_Timer::OnClickSub>(this));
  if (btnAddTimer) btnAddTimer->onClick.AddListener(eng::Bind<&Panel_Timer::OnClickAdd>(this));
  if (btnMaxTimer) btnMaxTimer->onClick.AddListener(eng::Bind<&Panel_Timer::OnClickMax>(this));
  if (btnUseTimer) btnUseTimer->onClick.AddListener(eng::Bind<&Panel_Timer::OnClickUseTimer>(this));
  if (btnUseDia) btnUseDia->onClick.AddListener(eng::Bind<&Panel_Timer::OnClickUseDia>(this));
  timers_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::Timer, ChangeListener::Bind<&Panel_Timer::RefreshTimerAmount>(this), false);
  RefreshTimerAmount(ItemChange(ItemCodes::Timer));
}

void Panel_Timer::OnEnable() {
  if (JTimeManager* time = JTimeManager::Find())
    ticking_ += time->onEventSecond.Subscribe(eng::Bind<&Panel_Timer::OnSecond>(this));
}

void Panel_Timer::OnDisable() { ticking_.Clear(); }

void Panel_Timer::OnDestroy() { timers_.Clear(); }

}  // namespace game
