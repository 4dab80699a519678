#pragma once
// The weapon box level screens: the level panel (the five options' marks and progress, the level-up
// wait and its speed-ups), the option panel (one option's total, its step at this level and the bolt
// upgrade) and the rate panel (every grade's chance now and at the next level). Each reads a bound
// WeaponBoxData, or the player's when none is bound.
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemChange.h"
#include "game/shop/Slot_Rate.h"
#include "game/ui/shop/Panel_Timer.h"

namespace game {

class WeaponBoxData;

// Reads a bound box state (alive) or the player's.
class WeaponBoxDataUser {
 public:
  void BindData(WeaponBoxData* data);
  WeaponBoxData* Data() const;

 private:
  eng::Weak<WeaponBoxData> bound_;
};

class Panel_WeaponBoxRate : public eng::Component, public WeaponBoxDataUser {
  ENG_COMPONENT(Panel_WeaponBoxRate)

 public:
  static constexpr const char* kLevelPrefix = "현재  Lv. ";
  static constexpr const char* kNextPrefix = "Lv. ";
  static constexpr const char* kMaxText = "Lv.Max";

  Panel_WeaponBoxRate() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::Slot_Rates, &Self::textLevel, &Self::textLevelNext); }

  std::vector<eng::Ref<Slot_Rate>> Slot_Rates;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::TextBase> textLevelNext;

  void UpdateUI();

  void Awake() override;
};

class Panel_WeaponBoxOption : public eng::Component, public WeaponBoxDataUser {
  ENG_COMPONENT(Panel_WeaponBoxOption)

 public:
  static constexpr const char* kDone = "강화 완료";
  static constexpr int32_t kUpgradeSound = 25;

  Panel_WeaponBoxOption() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btnOptions, &Self::textLevel, &Self::textOptionName, &Self::textOptionValue, &Self::btn_Upgrade,
      &Self::btn_Close, &Self::textCost);
  }

  std::vector<eng::Ref<eng::Button>> btnOptions;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::TextBase> textOptionName;
  eng::Ref<eng::TextBase> textOptionValue;
  eng::Ref<eng::Button> btn_Upgrade;
  eng::Ref<eng::Button> btn_Close;
  eng::Ref<eng::TextBase> textCost;
  int optionIndex = 0;

  void SetOptionIndex(int index);
  void UpdateUI();
  void RefreshUpgrade();
  void OnClickUpgrade();
  void OnBoltsChanged(ItemChange change);

  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Subscriptions bolts_;
};

class Panel_WeaponBoxLevel : public eng::Component, public WeaponBoxDataUser {
  ENG_COMPONENT(Panel_WeaponBoxLevel)

 public:
  static constexpr const char* kMaxLevel = "최대 레벨";
  static constexpr const char* kNeedOptions = "옵션 강화 필요";
  static constexpr double kDiaPerMinute = 500;
  static constexpr float kEffectSeconds = 0.8f;

  Panel_WeaponBoxLevel() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btnOptions, &Self::sliderBoxEXP, &Self::btnMode, &Self::btnLevelUP, &Self::textLevelUPTitle,
      &Self::textCostLevelUP_Mode, &Self::textCostLevelUP_Dia, &Self::textCostLevelUP_Timer,
      &Self::btnOpenTimer, &Self::textTime, &Self::effectLevelUp, &Self::Panel_WeaponBoxRate,
      &Self::Panel_WeaponBoxOption, &Self::Panel_Timer);
  }

  std::vector<eng::Ref<eng::Button>> btnOptions;
  eng::Ref<eng::Slider> sliderBoxEXP;
  eng::Ref<eng::SceneObject> btnMode;
  eng::Ref<eng::Button> btnLevelUP;
  eng::Ref<eng::TextBase> textLevelUPTitle;
  eng::Ref<eng::TextBase> textCostLevelUP_Mode;
  eng::Ref<eng::TextBase> textCostLevelUP_Dia;
  eng::Ref<eng::TextBase> textCostLevelUP_Timer;
  eng::Ref<eng::Button> btnOpenTimer;
  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::SceneObject> effectLevelUp;
  eng::Ref<game::Panel_WeaponBoxRate> Panel_WeaponBoxRate;
  eng::Ref<game::Panel_WeaponBoxOption> Panel_WeaponBoxOption;
  eng::Ref<game::Panel_Timer> Panel_Timer;

  // Binds this panel and its option and rate panels to the state (tests, or another player's bag).
  void BindAll(WeaponBoxData* data);

  void UpdateUI();
  void ShowOptionMarks();
  void ShowOptionProgress();
  bool CheckReady();
  void RefreshLevelUp();
  // Remaining minutes of the wait, rounded up; 0 when due.
  int RemainMinutes() const;
  static double GetSpeedUpCost(int minutes) { return kDiaPerMinute * minutes; }
  void OnClickInstant();
  void PayInstant();
  void OpenTimerPanel();
  void OnTimersUsed(int count);
  void FinishLevelUp();
  void OpenOption(int index);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowSpeedUpButtons();
  void ShowModeButton();
  void HideEffect();
  // Whether the running wait is still pending: ready and not yet over.
  bool IsPending();
  double fixed_cost_ = 0;
  eng::Subscriptions box_changed_;  // the bound box state's changes
  eng::Subscriptions ticking_;      // the clock's seconds while enabled
};

}  // namespace game
