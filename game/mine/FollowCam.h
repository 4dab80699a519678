#pragma once
// The run's camera rig: it trails the followed object (the squad) at a fixed offset, easing towards
// it after every other per-frame update, can jump to it at once, shakes on request (once per physics
// step) and sizes its three orthographic cameras (world, effects, damage texts) together. The game
// manager holds it for the whole run.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class FollowCam : public eng::Component {
  ENG_COMPONENT(FollowCam)

 public:
  // The size used when a negative size is asked for and the option lies outside [8, 13].
  static constexpr float kDefaultSize = 8;
  static constexpr float kMinOptionSize = 8;
  static constexpr float kMaxOptionSize = 13;

  // Puts the rig on the followed object plus the offset at once (nothing without one).
  void MoveCamImmediately();
  // Starts a shake when the camera-shake option is on; otherwise any running shake goes on as it is.
  void ShakeCamera(float strength, float duration);
  // A size of 0 or more goes to all three cameras as given; a negative one takes the camera-size
  // option when it lies in [8, 13], else 8.
  void SetCamSize(float size);
  void SetPlayer(eng::SceneObject* object) { player = object; }
  void SetDivCam() {}
  void SetAllCam() {}

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::player, &Self::followSpeed, &Self::gapX, &Self::gapY, &Self::gapZ, &Self::target,
      &Self::shakeTimeLeft, &Self::shakeStrength, &Self::camera, &Self::effectCam, &Self::textCam);
  }

  eng::Ref<eng::SceneObject> player;
  float followSpeed = 5;
  int gapX = 0;
  int gapY = 8;
  int gapZ = 20;
  eng::Vector3 target;
  float shakeTimeLeft = 0;
  float shakeStrength = 0;
  // The rig's own camera, taken from its object at creation.
  eng::Ref<eng::Camera> camera;
  eng::Ref<eng::Camera> effectCam;
  eng::Ref<eng::Camera> textCam;

 private:
  eng::Vector3 Goal() const;
};

}  // namespace game
