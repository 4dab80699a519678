/*
 * Ties the sleep state to the object's active flag: OnEnable leads to Sleep and OnDisable to Wake.
 * The idle timer, the settings panel and the slider therefore just switch the object on or off and
 * leave the canvas, camera and sound to that pair. The idle count runs on the task manager,
 * because it has to go on while this object is inactive. Depth texts are fed by subscriptions that
 * last from Sleep to Wake.
 */
#include "game/ui/settings/UI_Sleep.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/task/Waits.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/JInputManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/autobox/Panel_AutoBox.h"

namespace game {

namespace {

// On the task manager, so it outlives nothing it reads: the screen may be gone when it ends.
eng::Task<> ShowAfterIdle(eng::Ref<UI_Sleep> sleep) {
  co_await eng::WaitSeconds(UI_Sleep::kAutoSleepSeconds);
  // Both conditions are tested after the wait, since either can change during it: with IsAutoSleep
  // cleared at 100 s, the count still ends at 180 s but shows nothing.
  if (sleep && sleep->IsAutoSleep) sleep->gameObject().SetActive(true);
}

eng::Canvas* MainCanvas() {
  const UI_Manager* manager = UI_Manager::Find();
  return manager ? manager->canvas.Get() : nullptr;
}

FollowCam* Camera() {
  const GameManager* game = GameManager::Find();
  return game ? game->GetFollowCam() : nullptr;
}

bool HasWeaponWaiting() {
  const GameManager* game = GameManager::Find();
  const PlayerController* player = game ? game->Player.Get() : nullptr;
  return player && player->EquipItemManager && player->EquipItemManager->boxManager.GetFirstPending();
}

}  // namespace

void UI_Sleep::Init() {
  if (slider) slider->onValueChanged.AddListener(eng::Callback<float>::Bind<&UI_Sleep::OnSlide>(this));
  if (JInputManager* input = JInputManager::Instance())
    input->RegistInput(
        InputBinding(eng::KeyCode::Mouse0, InputKind::UP, eng::Bind<&UI_Sleep::RestartAutoSleep>(this)));
  // Starts the first count without waiting for a release, so a game left untouched from the start
  // also falls asleep.
  RestartAutoSleep();
  Panel_AutoBox::Mode().OnChanged().AddListener(
      eng::Callback<AutoBoxMode>::Bind<&UI_Sleep::OnAutoBoxMode>(this));
}

// Releases at 0 s and 100 s show the screen at 280 s, as the second start replaces the first
// count. With IsAutoSleep off it returns without stopping a running count; the check at the end of
// ShowAfterIdle covers that one.
void UI_Sleep::RestartAutoSleep() {
  if (!IsAutoSleep) return;
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutineMono(kAutoSleepKind, ShowAfterIdle(this));
}

void UI_Sleep::OnSlide(float value) {
  if (value >= kWakeValue) gameObject().SetActive(false);
}

// A pause that comes while the screen is hidden is ignored, not remembered. Once shown, effectBox
// stays on until the next Sleep turns it off.
void UI_Sleep::OnAutoBoxMode(AutoBoxMode mode) {
  if (mode == AutoBoxMode::PAUSE && gameObject().activeInHierarchy() && HasWeaponWaiting())
    NumberFormat::SetActiveIfChanged(effectBox.Get(), true);
}

void UI_Sleep::Update() {
  // This setter does notify, but OnSlide gets 0, which is below kWakeValue, so letting go cannot
  // wake the screen.
  if (slider && world().System<eng::InputSystem>().GetMouseButtonUp(0)) slider->SetValue(0);
}

void UI_Sleep::OnEnable() { Sleep(); }

void UI_Sleep::OnDisable() {
  if (sleeping_) Wake();
}

void UI_Sleep::Sleep() {
  sleeping_ = true;
  if (eng::Canvas* canvas = MainCanvas()) canvas->SetEnabled(false);
  if (FollowCam* camera = Camera()) camera->gameObject().SetActive(false);
  // Drops earlier subscriptions first, so that entering sleep again cannot leave the texts
  // subscribed twice.
  Unfollow();
  if (MoveAmountController* depth = PlayerLinks::Depth()) {
    depth_ +=
        depth->onMetresChanged.Subscribe(eng::Callback<int32_t>::Bind<&UI_Sleep::UpdateMoveAmount>(this));
    depth_ += depth->onBestDepthChanged.Subscribe(
        eng::Callback<int32_t>::Bind<&UI_Sleep::UpdateMaxMoveAmount>(this));
    // Writes the current numbers at once, so the texts are right even if the depth does not change
    // during sleep.
    UpdateMoveAmount(depth->GetMetres());
    UpdateMaxMoveAmount(depth->GetBestDepth());
  }
  NumberFormat::SetActiveIfChanged(effectBox.Get(), false);
  if (slider) slider->SetValueWithoutNotify(0);
  if (JSoundManager* sound = JSoundManager::Find()) sound->Pause();
}

void UI_Sleep::Wake() {
  sleeping_ = false;
  if (eng::Canvas* canvas = MainCanvas()) canvas->SetEnabled(true);
  if (FollowCam* camera = Camera()) {
    camera->gameObject().SetActive(true);
    // Called after the camera object is active again, to put it in place at once after the time it
    // was off.
    camera->MoveCamImmediately();
  }
  Unfollow();
  if (JSoundManager* sound = JSoundManager::Find()) sound->UnPause();
}

void UI_Sleep::Unfollow() { depth_.Clear(); }

void UI_Sleep::UpdateMoveAmount(int32_t metres) {
  if (TextMoveAmount) TextMoveAmount->SetText("광산 깊이 " + NumberFormat::FormatComma(metres) + "m");
}

void UI_Sleep::UpdateMaxMoveAmount(int32_t best) {
  if (TextMaxMoveAmount)
    TextMaxMoveAmount->SetText("최대 달성 거리 " + NumberFormat::FormatComma(best) + "m");
}

}  // namespace game
