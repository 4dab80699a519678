#pragma once
// The login scene's controller: no music; its set-up closes every screen and shows the login
// screen, which it hides again when the scene goes.
#include "game/mine/SceneController.h"

namespace game {

class SceneLoginController : public SceneController {
  ENG_COMPONENT(SceneLoginController)

 public:
  SceneKind GetSceneKind() const override { return SceneKind::LOGIN; }
  int32_t GetBgmId() const override { return kNoBgm; }
  void SetupScene() override;
  void OnDisable() override;
};

}  // namespace game
