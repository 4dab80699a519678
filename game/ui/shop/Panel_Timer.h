#pragma once
// The speed-up popup of a running countdown: spend timer items (5 minutes each) or pay 500 diamonds
// per remaining minute, rounded up, to finish at once. The opener hands over the end time and what to
// do after either payment. While shown, once a second the chosen count falls to what may still be used.
#include <string>

#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemChange.h"

namespace game {

class Panel_Timer : public eng::Component {
  ENG_COMPONENT(Panel_Timer)

 public:
  static constexpr int kMinutesPerTimer = 5;
  static constexpr double kDiaPerMinute = 500;
  static constexpr const char* kTimePrefix = "남은시간 : ";
  static constexpr const char* kCanUsePrefix = "가속 가능 시간 : ";
  static constexpr const char* kNotEnough = "재료가 부족합니다";

  Panel_Timer() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::textTime, &Self::textAmountTimer, &Self::textUseAmount, &Self::textTimeCanUse,
      &Self::btnMinTimer, &Self::btnSubTimer, &Self::btnAddTimer, &Self::btnMaxTimer, &Self::btnUseTimer,
      &Self::btnUseDia, &Self::textCostDia);
  }

  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::TextBase> textAmountTimer;
  eng::Ref<eng::TextBase> textUseAmount;
  eng::Ref<eng::TextBase> textTimeCanUse;
  eng::Ref<eng::Button> btnMinTimer;
  eng::Ref<eng::Button> btnSubTimer;
  eng::Ref<eng::Button> btnAddTimer;
  eng::Ref<eng::Button> btnMaxTimer;
  eng::Ref<eng::Button> btnUseTimer;
  eng::Ref<eng::Button> btnUseDia;
  eng::Ref<eng::TextBase> textCostDia;

  eng::DateTime endTime;
  int chosenCount = 0;
  eng::Callback<int> onUseTimers;
  eng::Action onUseDia;

  void OpenPanel(eng::DateTime end, eng::Callback<int> timersSpent, eng::Action diaPaid);
  void ClosePanel();

  // Remaining minutes as a fraction, never below 0.
  double RemainMinutes() const;
  // ceil(remaining minutes / 5).
  int TimersNeeded() const;
  // The smaller of the whole timers held and the timers needed.
  int MaxUsable() const;
  // 500 × ceil(remaining minutes).
  double DiaCost() const;

  void OnClickMin();
  void OnClickSub();
  void OnClickAdd();
  void OnClickMax();
  void OnClickUseTimer();
  void OnClickUseDia();
  void UpdateUI();
  // Once a second while shown.
  void OnSecond();
  void RefreshTimerAmount(ItemChange change);

  // "0" when due; else "{0}일 {1}시간", "{0}초", "{0}분 {1}초" or "{0}시간 {1}분".
  std::string ToStringRemainTime() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PayDia(double price);
  eng::Subscriptions timers_;
  eng::Subscriptions ticking_;
};

}  // namespace game
