/*
 * Ties popups to the back key and to a background button.
 */
#include "game/ui/JInputUIClose.h"

#include "game/managers/BackKeyHandler.h"

namespace game {

void JInputUIClose::OnEnable() { BackKeyHandler::Instance().PushBackAction(eng::Bind<&JInputUIClose::Close>(this)); }

// Binds the same method and object again to name the entry to remove, so hiding the popup by other
// means also takes its action off the stack.
void JInputUIClose::OnDisable() { BackKeyHandler::Instance().RemoveBackAction(eng::Bind<&JInputUIClose::Close>(this)); }

void JUI_PopUP_CloseAll::Awake() {
  if (trContents)
    for (eng::SceneObject* child : trContents->children()) child->SetActive(false);
  if (bgClose) {
    bgClose->onClick.AddListener(eng::Bind<&JUI_PopUP_CloseAll::CloseUI>(this));
    bgClose->gameObject().SetActive(false);
  }
}

}  // namespace game
