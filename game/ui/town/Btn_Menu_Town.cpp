/*
 * Swaps a town menu button between its open and close faces. A click asks the town screen to open
 * or close a panel; the town's panel event then comes back to the hooked buttons, where one
 * showing its close face compares its own panel name with the current one.
 */
#include "game/ui/town/Btn_Menu_Town.h"

#include "game/ui/UI_Manager.h"
#include "game/ui/town/UI_Town.h"

namespace game {

UI_Town* TownScreen() {
  UI_Manager* manager = UI_Manager::Find();
  return manager ? manager->UI_Town_Controller.Get() : nullptr;
}

void Btn_Menu_Town::HookTown() {
  // Awake and Start both call this; the early return keeps the handler from being subscribed
  // twice.
  if (town_) return;
  town_ = TownScreen();
  if (town_) panels_ += town_->onPanelOnOff.Subscribe(eng::Bind<&Btn_Menu_Town::OnPanelChanged>(this));
}

void Btn_Menu_Town::Awake() {
  HookTown();
  if (buttonOpen) buttonOpen->onClick.AddListener(eng::Bind<&Btn_Menu_Town::OnClickOpen>(this));
  if (buttonClose) buttonClose->onClick.AddListener(eng::Bind<&Btn_Menu_Town::CloseSubTown>(this));
}

void Btn_Menu_Town::OnDestroy() { panels_.Clear(); }

void Btn_Menu_Town::CloseSubTown() {
  if (UI_Town* town = TownScreen()) town->CloseSubTown();
}

void Btn_Menu_Town::OnClickOpen() {
  if (buttonOpen) buttonOpen->gameObject().SetActive(false);
  if (buttonClose) buttonClose->gameObject().SetActive(true);
  if (UI_Town* town = TownScreen()) town->OpenPanel(openPanelName, alphaBg);
}

void Btn_Menu_Town::OnPanelChanged() {
  UI_Town* town = TownScreen();
  if (!town || !buttonClose || !buttonClose->gameObject().activeSelf()) return;
  // Closing the sub area clears the current name first, so the names differ and the open face
  // returns.
  if (town->CurrentOpenPanelName == openPanelName) return;
  if (buttonOpen) buttonOpen->gameObject().SetActive(true);
  buttonClose->gameObject().SetActive(false);
}

}  // namespace game
