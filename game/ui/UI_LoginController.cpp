/*
 * Runs the login as a chain: showing the screen tries the sign-in, success leads to the server
 * connection and the load of the save, and the data-loaded event leads to the scene change. A
 * failure hands over to the player, whose tap enters the chain again at TryLogin.
 */
#include "game/ui/UI_LoginController.h"

#include "engine/core/Log.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/GamesServiceLogin.h"
#include "game/network/IGameServer.h"

namespace game {

void UI_LoginController::Awake() {
  data_loaded_ +=
      ServerEvents::Get().onDataLoaded.Subscribe(eng::Bind<&UI_LoginController::OnDataLoaded>(this));
  if (textInfo) textInfo->gameObject().SetActive(false);
  if (btnLogin) {
    btnLogin->SetInteractable(false);
    btnLogin->onClick.AddListener(eng::Bind<&UI_LoginController::TryLogin>(this));
    btnLogin->gameObject().SetActive(false);
  }
}

void UI_LoginController::OnEnable() { TryLogin(); }

void UI_LoginController::OnDestroy() { data_loaded_.Clear(); }

void UI_LoginController::LoadServerData() {
  // The sign-in answers through a callback, so the screen may be hidden by then; in that case no
  // load starts.
  if (!gameObject().activeInHierarchy()) return;
  if (btnLogin) btnLogin->SetInteractable(false);
  SaveManager::Instance().Load();
}

void UI_LoginController::TryLogin() {
  GamesServiceLogin& login = GamesServiceLogin::Instance();
  if (login.IsSignedIn()) {
    OnLoggedIn();
    return;
  }
  // No second sign-in (and second data load) from a tap while this one is under way.
  if (btnLogin) btnLogin->SetInteractable(false);
  login.SignIn(eng::Bind<&UI_LoginController::OnLoggedIn>(this),
               eng::Bind<&UI_LoginController::OnLoginFailed>(this));
}

void UI_LoginController::OnLoggedIn() {
  // Needed here too: a player already signed in comes straight from TryLogin, before its own
  // disabling of the button.
  if (btnLogin) btnLogin->SetInteractable(false);
  if (!BuildSettings::Get().offlineMode)
    if (IGameServer* server = GameServerSlot::Get()) server->TryConnect();
  LoadServerData();
}

void UI_LoginController::OnLoginFailed() {
  if (!btnLogin) return;
  // Undoes the disabling in TryLogin; without it the button would be shown but take no tap.
  btnLogin->SetInteractable(true);
  btnLogin->gameObject().SetActive(true);
  if (textInfo) textInfo->gameObject().SetActive(true);
}

void UI_LoginController::OnDataLoaded() {
  const GameManager* manager = GameManager::Find();
  // The event also counts for loads outside the login scene; those must neither change the scene
  // nor open saving.
  if (!manager || manager->sceneNow != SceneKind::LOGIN) return;
  // A record of a newer build keeps saving refused: the game stays here rather than play on a record
  // it cannot save.
  if (SaveManager::Instance().registry.IsRecordRefused()) {
    eng::Log::Error("login: the saved record was refused; the game stays on the login screen");
    return;
  }
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(kMineScene);
  // Reached only past the refusal check above, so a refused record leaves the block as it is.
  GameConfig::Get().saveBlocked = false;
}

}  // namespace game
