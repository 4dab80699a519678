/*
 * Shows the login screen when the scene is set up and hides it when the controller is disabled,
 * doing nothing where the UI manager or the screen is absent.
 */
#include "game/network/SceneLoginController.h"

#include "game/ui/UI_Manager.h"

namespace game {

namespace {
eng::SceneObject* LoginScreen() {
  UI_Manager* ui = UI_Manager::Find();
  return ui && ui->UI_Login ? &ui->UI_Login->gameObject() : nullptr;
}
}  // namespace

void SceneLoginController::SetupScene() {
  if (UI_Manager* ui = Ui()) ui->CloseAll();
  if (eng::SceneObject* screen = LoginScreen()) screen->SetActive(true);
}

void SceneLoginController::OnDisable() {
  SceneController::OnDisable();
  if (eng::SceneObject* screen = LoginScreen()) screen->SetActive(false);
}

}  // namespace game
