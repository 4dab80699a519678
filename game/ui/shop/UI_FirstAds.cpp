/*
 * Runs a single offer that trades a watched advertisement for fixed rewards. OnClickReward starts
 * the advertisement and OnAdResult receives its outcome; success grants the items and goes
 * straight to CloseOffer, while the exit buttons and the back key reach CloseOffer through a
 * confirmation. CloseOffer locks the buttons, records the offer as done and leaves the hiding to a
 * delayed task, so the closing animation can be seen.
 */
#include "game/ui/shop/UI_FirstAds.h"

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/GameManager.h"
#include "game/network/IGameServer.h"
#include "game/ui/CorePopups.h"

namespace game {

namespace {

bool IsFreeAds() {
  const JAds* ads = JAds::Find();
  return ads && ads->isFreeAds;
}

// On the task manager, so the screen's own hiding cannot stop it.
eng::Task<> HideRoutine(eng::Ref<UI_FirstAds> screen) {
  const eng::Wait& wait = WaitCache::Instance().WaitSeconds(UI_FirstAds::kHideSeconds);
  co_await wait;
  // The screen is tested after the wait because it may have been destroyed in the meantime.
  if (screen) screen->gameObject().SetActive(false);
}

}  // namespace

UI_FirstAds::UI_FirstAds()
    : rewards{ItemAmount(ItemCodes::Dia, 100000, false), ItemAmount(ItemCodes::Timer, 100, false),
              ItemAmount(ItemCodes::Soul, 100000, false)} {}

void UI_FirstAds::Awake() {
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_FirstAds::OnClickReward>(this));
  if (btnExit) btnExit->onClick.AddListener(eng::Bind<&UI_FirstAds::ConfirmClose>(this));
  if (btnClose) btnClose->onClick.AddListener(eng::Bind<&UI_FirstAds::ConfirmClose>(this));
  for (size_t i = 0; i < slot_Items.size(); ++i) {
    if (!slot_Items[i]) continue;
    // Slots and rewards pair up by index, and slots past the rewards are hidden: with five slots
    // and three rewards, slots 3 and 4 go.
    if (i < rewards.size()) {
      slot_Items[i]->UpdateUI(&rewards[i]);
    } else {
      slot_Items[i]->gameObject().SetActive(false);
    }
  }
}

void UI_FirstAds::OpenUI() {
  for (const auto& animation : animOut)
    if (animation) animation->PlayForward();
  gameObject().SetActive(true);
}

void UI_FirstAds::OnEnable() {
  // CloseOffer leaves the buttons disabled, so each new showing has to enable them again.
  SetButtonsUsable(true);
  NumberFormat::SetActiveIfChanged(decoTextAdsFree.Get(), IsFreeAds());
  BackKeyHandler::Instance().PushBackAction(eng::Bind<&UI_FirstAds::ConfirmClose>(this));
}

void UI_FirstAds::OnDisable() {
  // The handler may already be gone when the screen is disabled, for example at shutdown, so its
  // absence is accepted here.
  if (BackKeyHandler* keys = Singleton<BackKeyHandler>::InstanceOrNull())
    keys->RemoveBackAction(eng::Bind<&UI_FirstAds::ConfirmClose>(this));
}

void UI_FirstAds::OnClickReward() {
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("UI_FirstAds: no advertising service");
    OnAdResult(false);
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_FirstAds::OnAdResult>(this));
}

void UI_FirstAds::OnAdResult(bool success) {
  // A failed advertisement leaves the offer open and unrecorded, and the player can press the
  // button again.
  if (!success) {
    JCore_UI::ShowNotice(kFailedNotice, eng::LogLevel::Info);
    return;
  }
  InventoryManager::Instance().InsertAll(rewards);
  JCore_UI::ShowNotice(kRewardedNotice, eng::LogLevel::Info);
  // The report is sent only for players without the free-ads flag.
  if (!IsFreeAds())
    if (IGameServer* server = GameServerSlot::Get())
      server->SendGEvent(ServerEventCodes::guideQuestEvent, kReport, "");
  CloseOffer();
}

// Without the popup nothing closes, since the offer must not be given up unasked.
void UI_FirstAds::ConfirmClose() {
  JCore_UI* core = JCore_UI::Find();
  if (!core || !core->JCore_UI_Confirm) {
    eng::Log::Error("UI_FirstAds: no confirmation popup");
    return;
  }
  core->JCore_UI_Confirm->OpenConfirm(eng::Bind<&UI_FirstAds::CloseOffer>(this), kCloseQuestion, nullptr,
                                      false);
}

void UI_FirstAds::CloseOffer() {
  // The screen stays visible for another 0.8 seconds, and locked buttons keep a second claim from
  // starting in that time.
  SetButtonsUsable(false);
  // OnDisable would remove this too, but only after the delay; until then the back key would still
  // ask about a closed offer.
  BackKeyHandler::Instance().RemoveBackAction(eng::Bind<&UI_FirstAds::ConfirmClose>(this));
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  const GameManager* game = GameManager::Find();
  // The value is set before the tutorial panel redraws, so the panel reads the finished state.
  if (TutorialManager* tutorial = game ? game->TutorialManager.get() : nullptr)
    tutorial->SetCounter(kDoneValue, 1);
  if (ITutorialPanel* panel = TutorialViews::Panel()) panel->UpdateUI();
  if (JCoroutineManager* routines = JCoroutineManager::Find()) {
    routines->StartCoroutine(HideRoutine(this));
  } else {
    // With no manager to run the delay, the screen is hidden at once.
    gameObject().SetActive(false);
  }
}

void UI_FirstAds::SetButtonsUsable(bool usable) {
  for (eng::Button* button : {btnReward.Get(), btnExit.Get(), btnClose.Get()})
    if (button) button->SetInteractable(usable);
}

}  // namespace game
