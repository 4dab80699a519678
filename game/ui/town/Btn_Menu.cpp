/*
 * Passes a menu click to the town screen, where openObject takes precedence over openPanelName;
 * without a town screen the click does nothing.
 */
#include "game/ui/town/Btn_Menu.h"

#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/UI_Town.h"

namespace game {

void Btn_Menu::Awake() {
  if (button) button->onClick.AddListener(eng::Bind<&Btn_Menu::OnClickMenu>(this));
}

void Btn_Menu::OnClickMenu() {
  UI_Town* town = TownScreen();
  if (!town) return;
  if (openObject) {
    if (town->panelSub) town->panelSub->SetActive(true);
    openObject->SetActive(true);
    return;
  }
  town->OpenPanel(openPanelName, kAlphaBg);
}

}  // namespace game
