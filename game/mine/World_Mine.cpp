/*
 * Files each world root under the game manager on Start and picks the mine's map on every enable.
 */
#include "game/mine/World_Mine.h"

#include "game/managers/GameManager.h"

namespace game {

void AdoptWorldRoot(eng::SceneObject& root, int32_t index) {
  if (GameManager* manager = GameManager::Find()) {
    manager->Worlds[static_cast<size_t>(index)] = &root;
    root.SetParent(&manager->gameObject());
  }
  // Hidden even when no game manager was found to adopt it.
  root.SetActive(false);
}

void World_Town::Start() { AdoptWorldRoot(gameObject(), kIndex); }

void World_Mine::Start() { AdoptWorldRoot(gameObject(), kIndex); }

void World_Mine::OnEnable() {
  const GameManager* manager = GameManager::Find();
  // Without a game manager this is false and the large map shows.
  const bool normal = manager && manager->sceneNow == SceneKind::MINE;
  if (MapNormal) MapNormal->SetActive(normal);
  if (MapLarge) MapLarge->SetActive(!normal);
}

}  // namespace game
