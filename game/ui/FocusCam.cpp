/*
 * Hides its object on creation, then on each showing looks up the follow camera and copies its
 * zoom, and in LateUpdate copies its position.
 */
#include "game/ui/FocusCam.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/managers/GameManager.h"

namespace game {

void FocusCam::Awake() {
  if (!camera) camera = gameObject().GetComponent<eng::Camera>();
  if (camera) camera->SetOrthographicSize(kStartSize);
  gameObject().SetActive(false);
}

void FocusCam::OnEnable() {
  // If a link in this chain is missing, the camera found earlier or set beforehand stays in use.
  if (GameManager* manager = GameManager::Find())
    if (eng::Component* follow = manager->FollowCam.Get())
      if (eng::Camera* follow_camera = follow->gameObject().GetComponent<eng::Camera>())
        followed = follow_camera;
  if (camera && followed) camera->SetOrthographicSize(followed->orthographicSize());
}

void FocusCam::LateUpdate() {
  if (!followed) return;
  lastPosition = followed->transform().position();
  transform().SetPosition(lastPosition);
}

}  // namespace game
