/*
 * Carries the start-up sequence and the run helpers that scene controllers share. Awake fixes the
 * order: scene kind, notices, the mode's own SetupScene, music, then onSceneChange. The static
 * accessors look their object up afresh on each call and give null when a link in the chain is
 * absent, so callers check every result. Damage blocking is one static switch on JHit, used by
 * both ResetMine and DelayStart.
 */
#include "game/mine/SceneController.h"

#include "game/combat/JHit.h"
#include "game/combat/PlayerController.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/mine/RecordManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/mine/MineController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_StartCount.h"

namespace game {

namespace {
// A type of its own gives this event its own singleton instance, apart from any other ActionList.
struct SceneChangeState {
  ActionList event;
};
}  // namespace

ActionList& SceneController::onSceneChange() { return Singleton<SceneChangeState>::Instance().event; }

GameManager* SceneController::Game() { return GameManager::Find(); }
PlayerController* SceneController::Player() {
  GameManager* manager = Game();
  return manager ? manager->Player.Get() : nullptr;
}
FollowCam* SceneController::Camera() {
  GameManager* manager = Game();
  return manager ? manager->GetFollowCam() : nullptr;
}
MineController* SceneController::Mine() {
  GameManager* manager = Game();
  // Also null when the manager holds another kind of mine controller.
  return manager ? dynamic_cast<MineController*>(manager->MineController.get()) : nullptr;
}
UI_Manager* SceneController::Ui() { return UI_Manager::Find(); }
UI_Controller* SceneController::Controller() {
  UI_Manager* ui = Ui();
  return ui ? ui->UI_Controller.Get() : nullptr;
}
UI_Town* SceneController::Town() {
  UI_Manager* ui = Ui();
  return ui ? ui->UI_Town_Controller.Get() : nullptr;
}
UI_Resource* SceneController::Resource() {
  UI_Manager* ui = Ui();
  return ui ? ui->UI_Resource.Get() : nullptr;
}
UI_StartCount* SceneController::StartCount() {
  UI_Manager* ui = Ui();
  return ui ? dynamic_cast<UI_StartCount*>(ui->UI_StartCount.Get()) : nullptr;
}

void SceneController::Awake() {
  if (GameManager* manager = Game()) manager->sceneNow = GetSceneKind();
  // Subscribed before SetupScene, so item notices raised during the set-up already reach the mode.
  listening_ += GameEvents::Get().onItemChanged.Subscribe(
      eng::Callback<ItemChange>::Bind<&SceneController::OnEventItem>(this));
  if (JTimeManager* time = JTimeManager::Instance())
    listening_ += time->onEventSecond.Subscribe(eng::Bind<&SceneController::OnEventTimeSec>(this));
  SetupScene();
  if (const int32_t bgm = GetBgmId(); bgm != kNoBgm)
    if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayBGM(bgm);
  onSceneChange().Invoke();
}

void SceneController::OnDisable() { listening_.Clear(); }

void SceneController::ResetMine() {
  JHit::SetBlockDamage(true);
  ComponentPool<JHit>::Instance().ReturnAllRentals();
  ComponentPool<JEffect>::Instance().ReturnAllRentals();
  if (MineController* mine = Mine()) mine->Reset();
  if (PlayerController* player = Player()) {
    // The squad is switched on before it is reset, and the camera moves only afterwards, so it
    // jumps to the squad's new place and not the old one.
    if (!player->gameObject().activeSelf()) player->gameObject().SetActive(true);
    player->ResetPlayer();
  }
  if (FollowCam* camera = Camera()) camera->MoveCamImmediately();
  if (GameManager* manager = Game())
    if (eng::Component* fever = manager->FeverController.Get()) fever->gameObject().SetActive(false);
  if (PlayerController* player = Player())
    if (player->Record) player->Record->isCounting = false;
  // Lifts the block unconditionally. Call ResetMine before DelayStart, since during a countdown it
  // would end the block early.
  JHit::SetBlockDamage(false);
}

void SceneController::DelayStart(eng::Action onStart) {
  JHit::SetBlockDamage(true);
  PlayerController* player = Player();
  if (player) player->IsStop = true;
  // The countdown may outlast the player, so the action holds a Ref and checks it; damage is
  // unblocked either way. It does not capture this controller.
  eng::Ref<PlayerController> held = player;
  eng::Action release([held, onStart] {
    JHit::SetBlockDamage(false);
    if (PlayerController* p = held.Get()) p->IsStop = false;
    if (onStart) onStart();
  });
  if (UI_StartCount* count = StartCount())
    count->StartCount(release);
  else
    release();
}

}  // namespace game
