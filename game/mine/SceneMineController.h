#pragma once
// The controller of the normal mine's scene: the screens and the mine world shown, the normal mine's
// ore mixes handed to the mine controller and its tiles laid from the squad's depth (each cleared
// tile digs the squad on by its extra speed; none at the floor's bottom), the camera sized from the
// option, the fever bar shown at level 0 once the fever has been taught, depth records kept, and the
// squad released at once. It has no countdown and no end.
#include <cstdint>

#include "game/mine/SceneController.h"

namespace game {

class SceneMineController : public SceneController {
  ENG_COMPONENT(SceneMineController)

 public:
  static constexpr int32_t kBgm = 101;
  // The guide step that teaches the fever.
  static constexpr int32_t kFeverStep = 50;

  SceneKind GetSceneKind() const override { return SceneKind::MINE; }
  int32_t GetBgmId() const override { return kBgm; }
  void SetupScene() override;
};

}  // namespace game
