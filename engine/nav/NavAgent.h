#pragma once
// A navigation agent: walks its object in a straight line on the x-z plane toward its destination,
// in the frame update, at its speed (scaled time), and stops once it is within its stopping
// distance. Its own y is kept. There is no mesh and no avoidance; acceleration, auto-braking,
// avoidance, radius and height are kept for the game to read. With an angular speed above zero the
// object turns toward where it walks by at most that many degrees per second.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ObstacleAvoidanceType { None, LowQuality, MediumQuality, GoodQuality, HighQuality };

class NavAgent : public Component {
  ENG_COMPONENT(NavAgent)

 public:
  NavAgent() = default;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  float angularSpeed() const { return angular_speed_; }
  void SetAngularSpeed(float degrees_per_second) { angular_speed_ = degrees_per_second; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float a) { acceleration_ = a; }
  bool autoBraking() const { return auto_braking_; }
  void SetAutoBraking(bool on) { auto_braking_ = on; }
  int avoidancePriority() const { return avoidance_priority_; }
  void SetAvoidancePriority(int p) { avoidance_priority_ = p; }
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  void SetObstacleAvoidanceType(ObstacleAvoidanceType t) { avoidance_ = t; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  float stoppingDistance() const { return stopping_distance_; }
  void SetStoppingDistance(float d) { stopping_distance_ = d < 0 ? 0 : d; }

  // False, with a warning, when the agent is disabled or its object inactive; the old destination
  // then stays.
  bool SetDestination(Vector3 target);
  // Where it walks to; its own position before the first destination.
  Vector3 destination() const;
  bool hasDestination() const { return destination_.has_value(); }
  // Distance on the x-z plane from the object to the destination; 0 without one.
  float remainingDistance() const;

  // The motion of the last update (per second). Setting it holds the agent for the frame in which it
  // is set only; the next update walks on toward the destination.
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v) { velocity_ = v; }

  // While stopped the agent keeps its destination but does not walk.
  bool isStopped() const { return is_stopped_; }
  void SetIsStopped(bool stopped) { is_stopped_ = stopped; }

  // Ends the walk where the object stands: destination = own position, velocity zero.
  void Stop();

  void Update() override;

 private:
  float speed_ = 3.5f;
  float angular_speed_ = 120.0f;
  float acceleration_ = 8.0f;
  bool auto_braking_ = true;
  int avoidance_priority_ = 50;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQuality;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float stopping_distance_ = 0.0f;
  std::optional<Vector3> destination_;
  Vector3 velocity_;
  bool is_stopped_ = false;
};

}  // namespace eng
