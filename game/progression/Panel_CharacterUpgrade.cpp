/*
 * Hands one character to the four level buttons and has them redraw when the soul stone count
 * changes or when a button reports its own purchase.
 */
#include "game/progression/Panel_CharacterUpgrade.h"

#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;
}

void Panel_CharacterUpgrade::Awake() {
  soul_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::Soul, ChangeListener::Bind<&Panel_CharacterUpgrade::OnSoulStonesChanged>(this), false);
}

void Panel_CharacterUpgrade::OnDestroy() { soul_.Clear(); }

void Panel_CharacterUpgrade::OpenPanel(Character* value) {
  if (!value) return;
  character = value;
  // Shown before the buttons get the character; SetCharacter then redraws each one.
  gameObject().SetActive(true);
  for (Btn_UnitUpgrade* button :
       {btnLevelUp_1.Get(), btnLevelUp_10.Get(), btnLevelUp_100.Get(), btnLevelUp_Max.Get()})
    if (button) button->SetCharacter(value);
}

void Panel_CharacterUpgrade::OnSoulStonesChanged(ItemChange) {
  // Changes are skipped while the panel is hidden, because OpenPanel brings the prices up to date.
  if (!gameObject().activeInHierarchy()) return;
  for (Btn_UnitUpgrade* button :
       {btnLevelUp_1.Get(), btnLevelUp_10.Get(), btnLevelUp_100.Get(), btnLevelUp_Max.Get()})
    if (button) button->UpdateUI();
}

}  // namespace game
