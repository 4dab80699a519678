/*
 * Counts the player's reborns and switches its own object on when ShouldShow allows it; the three
 * buttons and Back then all end in ClosePopup. LoadData has to run first, since it reads the
 * stored answer and starts listening for reborns. Each button handler sets reviewState before
 * calling ClosePopup, because the save is requested there. Hiding comes after a delay, and the
 * buttons stay unusable until OnEnable runs again.
 */
#include "game/ui/events/UI_Review.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/DeviceInfo.h"
#include "engine/text/Parse.h"
#include "game/combat/PlayerController.h"
#include "game/core/JAds.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/IGameServer.h"

namespace game {

void UI_Review::Awake() {
  if (btnReview) btnReview->onClick.AddListener(eng::Bind<&UI_Review::OnReviewClicked>(this));
  if (btnLater) btnLater->onClick.AddListener(eng::Bind<&UI_Review::OnLaterClicked>(this));
  if (btnReject) btnReject->onClick.AddListener(eng::Bind<&UI_Review::OnRejectClicked>(this));
}

PlayerController* UI_Review::Player() { return GameManager::FindPlayer(); }

void UI_Review::SaveData() { SaveManager::Instance().registry.SetText(kSaveKey, std::to_string(reviewState)); }

// Text that does not parse as an integer counts as -1, not asked. States 0 and 2 are final, so
// they need no reborns.
void UI_Review::LoadData() {
  const std::optional<int32_t> state = eng::ParseInt32(SaveManager::Instance().registry.GetText(kSaveKey));
  reviewState = state ? *state : -1;
  FollowReborns(reviewState == -1 || reviewState == 1);
}

// Needs the player to exist: without one it neither subscribes nor clears.
void UI_Review::FollowReborns(bool follow) {
  PlayerController* player = Player();
  if (!player) return;
  if (follow)
    reborns_ += player->onReborn.Subscribe(eng::Bind<&UI_Review::OnReborn>(this));
  else
    reborns_.Clear();
}

void UI_Review::OnReborn() {
  ++rebornCount;
  if (ShouldShow() && !gameObject().activeSelf()) gameObject().SetActive(true);
}

bool UI_Review::ShouldShow() const {
  if (reviewState == 0 || reviewState == 2) return false;
  if (!TutorialLinks::IsCompleted(kTutorialStep)) return false;
  // The box must be cast to a component to ask whether it is on screen; a null result does not
  // hold the popup back.
  const auto* box = dynamic_cast<const eng::Component*>(TutorialViews::Box());
  if (box && box->gameObject().activeInHierarchy()) return false;
  return rebornCount > 0;
}

void UI_Review::OnEnable() {
  SetButtonsUsable(true);
  if (!on_back_stack_) {
    BackKeyHandler::Instance().PushBackAction(eng::Bind<&UI_Review::ClosePopup>(this));
    on_back_stack_ = true;
  }
  for (const auto& animation : animOut)
    if (animation) animation->PlayForward();
}

// Free ads silence the log, but a missing ads object does not.
void UI_Review::SendClientLog(const std::string& label) {
  const JAds* ads = JAds::Find();
  if (ads && ads->isFreeAds) return;
  if (IGameServer* server = GameServerSlot::Get()) server->SendGEvent(kLogEvent, label, "");
}

void UI_Review::OnReviewClicked() {
  // Only the build's own http(s) store page is opened.
  eng::Platform::Of(world()).urls().Open(BuildSettings::Get().storeUrl);
  const eng::DeviceInfo* device = world().Device();
  if (device && device->PlatformName() == "Android")
    SendClientLog("리뷰할게");
  else
    eng::Log::Error("리뷰 링크는 Android 디바이스에서만 작동합니다.");
  // Set on every platform, so a press outside Android also ends the asking, though no log is sent.
  reviewState = 2;
  ClosePopup();
}

void UI_Review::OnLaterClicked() {
  reviewState = 1;
  // From -4 the next four reborns give -3, -2, -1 and 0, which ShouldShow refuses; the fifth gives
  // 1 and passes.
  rebornCount = kLaterCount;
  SendClientLog("리뷰나중에");
  ClosePopup();
}

void UI_Review::OnRejectClicked() {
  reviewState = 0;
  SendClientLog("리뷰거절");
  ClosePopup();
}

void UI_Review::SetButtonsUsable(bool usable) {
  for (eng::Button* b : {btnReview.Get(), btnLater.Get(), btnReject.Get()})
    if (b) b->SetInteractable(usable);
}

// As the back action it leaves reviewState alone, so a still positive rebornCount lets the next
// reborn show the popup again.
void UI_Review::ClosePopup() {
  SetButtonsUsable(false);
  if (on_back_stack_) {
    BackKeyHandler::Instance().RemoveBackAction(eng::Bind<&UI_Review::ClosePopup>(this));
    on_back_stack_ = false;
  }
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  // The 0.8 s wait leaves time for the backward animation before the object goes inactive.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutine(NumberFormat::DelayedCall(eng::Bind<&UI_Review::Hide>(this), kCloseSeconds));
  else
    Hide();
  SaveManager::Instance().Save();
}

void UI_Review::Hide() { gameObject().SetActive(false); }

void UI_Review::OnDestroy() {
  if (on_back_stack_) BackKeyHandler::Instance().RemoveBackAction(eng::Bind<&UI_Review::ClosePopup>(this));
  if (GameManager::Find()) FollowReborns(false);
}

}  // namespace game
