/*
 * Keeps the reborn panel current and settles runs automatically. While enabled it refreshes on the
 * time manager's second event. Two automatic paths end in the confirmation's Reborn:
 * SetMode_AutoReborn, which OnEnable triggers on a completed floor, and a countdown task that runs
 * out. Opening the confirmation stops the countdown, and closing it may start it again. Hiding the
 * panel ends the refresh and resets the automatic mode.
 */
#include "game/progression/UI_RebornController.h"

#include <string>

#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/core/WaitCache.h"
#include "game/data/balance/Balance.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/save/TextUtil.h"
#include "game/progression/RebornLinks.h"

namespace game {

namespace {
// Starting and stopping the countdown must use the same key, or StopKey would not find the task.
constexpr const char* kCountTask = "AutoRebornCount";
}

void UI_RebornController::UpdateUI() {
  if (!gameObject().activeInHierarchy()) return;
  const MoveAmountController* depth = RebornLinks::Depth();
  const RecordManager* record = RebornLinks::Record();
  // A depth of -1 marks that there is no run, which disables both buttons; 0 m is a valid run.
  const int32_t m = depth ? depth->GetMetres() : -1;
  const int32_t f = depth ? depth->GetFloor() : 1;
  if (textMoveAmount) textMoveAmount->SetText(NumberFormat::FormatComma(m) + "m");
  if (textPlayTime) textPlayTime->SetText(TextUtil::ClockText(record ? record->runSeconds : 0));
  if (m < 0) {
    for (eng::TextBase* text : {textSoul.Get(), textGem.Get(), textBtnReborn.Get(), textBtnRebornAds.Get()})
      if (text) text->SetText(kNoRunText);
    for (eng::Button* button : {btnOpenCheckReborn.Get(), btnOpenCheckRebornAds.Get()})
      if (button) button->SetInteractable(false);
  } else {
    const double soul = Balance::GetRebornSoulReward(m, f);
    const double gem = Balance::GetRebornGemReward(m, f);
    if (textSoul) textSoul->SetText(NumberFormat::FormatLong(soul));
    if (textGem)
      textGem->SetText(gem <= 0 ? game::UI_RebornCheck::kGemLockedText : NumberFormat::FormatLong(gem));
    for (eng::Button* button : {btnOpenCheckReborn.Get(), btnOpenCheckRebornAds.Get()})
      if (button) button->SetInteractable(true);
    if (textBtnReborn) textBtnReborn->SetText(NumberFormat::FormatShort(soul));
    // The factor 3 repeats the one UI_RebornCheck applies when isTriple is set; change both
    // together, or the button will promise a different sum than is paid.
    if (textBtnRebornAds) textBtnRebornAds->SetText(NumberFormat::FormatShort(soul * 3));
  }
  // An open confirmation is refreshed on the same tick, so its totals follow the depth too.
  if (UI_RebornCheck && UI_RebornCheck->gameObject().activeSelf()) UI_RebornCheck->UpdateUI();
}

void UI_RebornController::UpdateUI_BeforeLog() {
  if (!textInfo) return;
  std::string text =
      "광산을 처음으로 돌아갑니다\n\n광산 깊이에 따라 특별 재화를 획득합니다\n"
      "\n10,000m 도달 시 자동 정산되며\n추가 보상이 지급됩니다";
  // The previous settlement is added only when this floor has a non-empty record. The text is
  // built anew on each call, so repeated calls do not pile up.
  const FloorRecord* floor_record = RebornLinks::CurrentFloorRecord();
  if (floor_record && !floor_record->IsEmpty())
    text += "\n\n직전 정산기록\n거리 : " + NumberFormat::FormatComma(floor_record->depth) +
            "m 시간 : " + TextUtil::ClockText(floor_record->time);
  textInfo->SetText(text);
}

// Acts only on a change of mode, so repeated calls with the same value do nothing.
void UI_RebornController::SetMode_AutoReborn(bool on) {
  if (on && !isAutoReborn) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Showing the panel may already have settled the run (it passes the bottom of the floor on).
    if (isAutoReborn || !gameObject().activeInHierarchy()) return;
    // The flag goes up before Reborn because Reborn hides this panel, and OnDisable then calls
    // back here with false. That call clears the flag only if it is already set; raised
    // afterwards, it would stay true and block the next automatic settlement.
    isAutoReborn = true;
    if (RecordManager* record = RebornLinks::Record()) {
      // The clock is halted before Reborn, which reads the run's seconds for its report.
      record->isCounting = false;
      record->ImproveTime(0);
    }
    if (UI_RebornCheck) UI_RebornCheck->Reborn(false);
    JCore_UI::ShowNotice(kAutoRebornNotice, eng::LogLevel::Info);
  } else if (!on && isAutoReborn) {
    isAutoReborn = false;
    if (btnClose) btnClose->SetActive(true);
    if (bg) bg->SetRaycastTarget(true);
    if (textAutoRebornCount) textAutoRebornCount->gameObject().SetActive(false);
    StartAutoRebornCount(false);
  }
}

// Stopping removes the task before it can reach Reborn, so isCounting has to be cleared here as
// well as in the task. A start request on a hidden panel is ignored.
void UI_RebornController::StartAutoRebornCount(bool on) {
  if (!on) {
    world().Tasks().StopKey(this, std::string(kCountTask));
    isCounting = false;
    return;
  }
  if (!gameObject().activeInHierarchy()) return;
  world().Tasks().Start(this, AutoRebornCount(), std::string(kCountTask));
  isCounting = true;
}

eng::Task<> UI_RebornController::AutoRebornCount() {
  if (textAutoRebornCount) textAutoRebornCount->gameObject().SetActive(true);
  // Shows 20 down to 1 with a one-second wait after each, so the settlement comes after 20 waits
  // and "0" is not displayed.
  for (int32_t left = kCountSeconds; left >= 1; --left) {
    if (textAutoRebornCount) textAutoRebornCount->SetText(std::to_string(left) + kCountSuffix);
    co_await WaitCache::Instance().WaitSeconds(1);
  }
  isCounting = false;
  if (UI_RebornCheck) UI_RebornCheck->Reborn(false);
  JCore_UI::ShowNotice(kAutoRebornNotice, eng::LogLevel::Info);
}

// isCounting is passed by value, before OpenCheck stops the countdown and thereby clears it; read
// any later, it would be false and the countdown would not resume.
void UI_RebornController::OpenCheckNormal() {
  if (UI_RebornCheck) UI_RebornCheck->OpenCheck(false, isCounting);
}

void UI_RebornController::OpenCheckAds() {
  if (UI_RebornCheck) UI_RebornCheck->OpenCheck(true, isCounting);
}

// Each call with true adds a subscription, so it must be paired with a call with false; otherwise
// UpdateUI would run more than once a second.
void UI_RebornController::FollowSeconds(bool on) {
  JTimeManager* time = JTimeManager::Instance();
  if (!time) return;
  if (on)
    seconds_ += time->onEventSecond.Subscribe(eng::Bind<&UI_RebornController::UpdateUI>(this));
  else
    seconds_.Clear();
}

void UI_RebornController::OnEnable() {
  // The click listeners are added on the first showing only, since OnEnable runs again on every
  // later one.
  if (!bound_) {
    bound_ = true;
    if (btnOpenCheckReborn)
      btnOpenCheckReborn->onClick.AddListener(eng::Bind<&UI_RebornController::OpenCheckNormal>(this));
    if (btnOpenCheckRebornAds)
      btnOpenCheckRebornAds->onClick.AddListener(eng::Bind<&UI_RebornController::OpenCheckAds>(this));
    UpdateUI_BeforeLog();
  }
  if (UI_RebornCheck) UI_RebornCheck->gameObject().SetActive(false);
  FollowSeconds(true);
  UpdateUI();
  // With ads removed the normal button is hidden, which leaves the tripled settlement as the one
  // offered.
  if (btnOpenCheckReborn) btnOpenCheckReborn->gameObject().SetActive(!RebornLinks::FreeAds());
  const MoveAmountController* depth = RebornLinks::Depth();
  // This comes last because on a completed floor it settles immediately and hides the panel again.
  SetMode_AutoReborn(depth && depth->IsFloorComplete());
}

// Switching the mode off also restores the close button and background and stops the countdown,
// but only if the automatic mode was on.
void UI_RebornController::OnDisable() {
  FollowSeconds(false);
  SetMode_AutoReborn(false);
}

void UI_RebornController::OnDestroy() { FollowSeconds(false); }

}  // namespace game
