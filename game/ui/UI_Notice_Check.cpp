/*
 * Shows a text in a box after clearing the items of the notice before, and adds the closing
 * component if the box lacks one.
 */
#include "game/ui/UI_Notice_Check.h"

#include "game/ui/JInputUIClose.h"

namespace game {

void UI_Notice_Check::Awake() {
  if (!gameObject().GetComponent<JInputUIClose>()) gameObject().AddComponent<JInputUIClose>();
}

void UI_Notice_Check::Notice(const std::string& text) {
  if (DisplayBundle) {
    DisplayBundle->gameObject().SetActive(false);
    DisplayBundle->Clear();
  }
  gameObject().SetActive(true);
  if (textInfo) textInfo->SetText(text);
}

}  // namespace game
