#pragma once
// Jolts the camera it sits on: each frame while the shake time lasts the camera moves by a random
// offset (x at 0.3 of the strength, y at the full strength), the offsets adding up; once the time is
// below 0 the camera is held at the position it had when the component was made, every frame.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class CameraShake : public eng::Component {
  ENG_COMPONENT(CameraShake)

 public:
  // The shake made last in this world, or null once it is gone.
  static CameraShake* myCameraShake();

  // A new call replaces a running shake.
  void ShakeCamera(float amount, float time);

  void Awake() override;
  void Update() override;

  float shakeTimer() const { return shake_timer_; }
  float shakeAmount() const { return shake_amount_; }
  eng::Vector3 restPosition() const { return rest_position_; }

 private:
  float shake_timer_ = 0;
  float shake_amount_ = 0;
  eng::Vector3 rest_position_;
};

}  // namespace game
