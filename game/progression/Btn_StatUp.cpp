/*
 * Keeps one stat's button in step with its level and charge. RefreshState picks the layout,
 * maximum or normal, and in the normal one hands over to the level text and the gauge. Level
 * changes arrive through the subscription that Follow holds; the gauge has none, so between
 * refreshes it moves only when UpdateCharge is called.
 */
#include "game/progression/Btn_StatUp.h"

#include <string>

#include "game/data/balance/StatUpLevel.h"
#include "game/ui/buttons/JBtnPressed_Increase.h"

namespace game {

namespace {
void Show(eng::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
bool Shown(const eng::Component* c) { return c && c->gameObject().activeSelf(); }
}  // namespace

Btn_StatUp::~Btn_StatUp() = default;

void Btn_StatUp::Awake() {
  if (btnPressed) {
    btnPressed->onPressed.AddListener(eng::Callback<int32_t>::Bind<&Btn_StatUp::OnStatPressed>(this));
    image_Btn = btnPressed->gameObject().GetComponent<eng::Image>();
  }
  Follow(true);
}

void Btn_StatUp::SetStat(StatUpLevel* value) {
  // Leaves the old stat before the pointer changes, so its level changes no longer reach this
  // button.
  Follow(false);
  stat = value;
  Follow(true);
  if (gameObject().activeInHierarchy()) RefreshState();
}

void Btn_StatUp::Follow(bool on) {
  if (!on) {
    level_.Clear();
    followed_.Reset();
    return;
  }
  // Awake and SetStat both get here; without the check a stat set before Awake would be subscribed
  // twice.
  if (!stat || followed_ == stat) return;
  level_ += stat->levelChanged.Subscribe(eng::Bind<&Btn_StatUp::UpdateUI_OnStatLevelChanged>(this));
  followed_ = stat;
}

void Btn_StatUp::OnEnable() { RefreshState(); }

void Btn_StatUp::OnDestroy() { Follow(false); }

void Btn_StatUp::RefreshState() {
  if (!stat) return;
  if (stat->IsMaxLevel()) {
    Show(sliderCharge.Get(), false);
    Show(btnPressed.Get(), false);
    Show(imgLock.Get(), false);
    Show(imgLockMaxLevel.Get(), true);
    if (textLevel) textLevel->SetText("Lv Max");
    isMaxShown = true;
    return;
  }
  Show(sliderCharge.Get(), true);
  Show(btnPressed.Get(), true);
  Show(imgLock.Get(), false);
  Show(imgLockMaxLevel.Get(), false);
  // Cleared before the next call, which returns at once while the maximum layout is up.
  isMaxShown = false;
  UpdateUI_OnStatLevelChanged();
  UpdateCharge();
}

void Btn_StatUp::UpdateCharge() {
  if (!stat || !gameObject().activeInHierarchy() || !Shown(sliderCharge.Get())) return;
  const float charge = stat->GetChargeRatio();
  // With 30 of 40 items held the ratio is 0.75: the press area is off, its image transparent and
  // the slider at 0.75. At 40 the press area turns on and the slider is left as it was.
  if (charge >= 1) {
    if (btnPressed) btnPressed->SetEnabled(true);
    if (image_Btn) image_Btn->SetColor(eng::Color::White());
  } else {
    if (btnPressed) btnPressed->SetEnabled(false);
    if (image_Btn) image_Btn->SetColor({0, 0, 0, 0});
    sliderCharge->SetValue(charge);
  }
}

void Btn_StatUp::UpdateUI_OnStatLevelChanged() {
  if (!stat || !gameObject().activeInHierarchy() || isMaxShown) return;
  if (stat->IsMaxLevel()) {
    RefreshState();
    return;
  }
  if (textLevel) textLevel->SetText("Lv " + std::to_string(stat->GetLevel()));
}

void Btn_StatUp::OnStatPressed(int32_t count) {
  if (stat) stat->BuyMax(count);
}

}  // namespace game
