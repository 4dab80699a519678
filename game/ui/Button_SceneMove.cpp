/*
 * Loads the scene named in SceneName on touch down; without a scene manager the touch does
 * nothing.
 */
#include "game/ui/Button_SceneMove.h"

#include "game/core/JSceneManager.h"

namespace game {

void Button_SceneMove::OnPointerDown(const eng::PointerEventData&) {
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(SceneName);
}

}  // namespace game
