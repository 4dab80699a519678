/*
 * Moves the camera rig in two stages: physics steps add shake offsets to its position, and
 * LateUpdate eases it back towards the followed object, so a shake leaves no lasting shift while
 * there is one.
 */
#include "game/mine/FollowCam.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/data/core/GameConfig.h"

namespace game {

void FollowCam::Awake() {
  if (!camera) camera = gameObject().GetComponent<eng::Camera>();
}

eng::Vector3 FollowCam::Goal() const {
  const eng::Vector3 at = player->transform().position();
  return {at.x + static_cast<float>(gapX), at.y + static_cast<float>(gapY), at.z - static_cast<float>(gapZ)};
}

void FollowCam::MoveCamImmediately() {
  if (!player) return;
  target = Goal();
  transform().SetPosition(target);
}

void FollowCam::ShakeCamera(float strength, float duration) {
  if (!GameConfig::Get().cameraShake) return;
  shakeTimeLeft = duration;
  shakeStrength = strength;
}

void FollowCam::SetCamSize(float size) {
  if (size < 0) {
    const float option = GameConfig::Get().cameraSize;
    size = option >= kMinOptionSize && option <= kMaxOptionSize ? option : kDefaultSize;
  }
  for (eng::Camera* cam : {camera.Get(), effectCam.Get(), textCam.Get()})
    if (cam) cam->SetOrthographicSize(size);
}

void FollowCam::FixedUpdate() {
  // Zero still counts as running, but the initial strength of 0 makes that step invisible.
  if (shakeTimeLeft < 0) return;
  // A look-only draw: it never shifts the game's random sequence.
  const eng::RandomPoint2 p = world().CosmeticRandom().InsideUnitCircle();
  transform().SetPosition(transform().position() + eng::Vector3{p.x * shakeStrength, p.y * shakeStrength, 0});
  shakeTimeLeft -= world().Clock().smoothDeltaTime();
}

void FollowCam::LateUpdate() {
  if (!player) return;
  target = Goal();
  // At speed 5 a 0.02 s frame closes a tenth of the gap. The clamp makes frames of 0.2 s or longer
  // land on the goal instead of overshooting.
  const float t = std::clamp(followSpeed * world().Clock().deltaTime(), 0.0f, 1.0f);
  const eng::Vector3 at = transform().position();
  transform().SetPosition(at + (target - at) * t);
}

}  // namespace game
