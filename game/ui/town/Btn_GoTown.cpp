/*
 * Connects the button on its own object to loading the town scene; without a button or scene
 * manager, nothing happens.
 */
#include "game/ui/town/Btn_GoTown.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/JSceneManager.h"

namespace game {

void Btn_GoTown::Awake() {
  if (auto* button = gameObject().GetComponent<eng::Button>())
    button->onClick.AddListener(eng::Bind<&Btn_GoTown::GoTown>(this));
}

void Btn_GoTown::GoTown() {
  if (JSceneManager* scenes = JSceneManager::Instance()) scenes->LoadScene(kTownScene);
}

}  // namespace game
