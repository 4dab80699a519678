#pragma once
// RenderSystem: keeps the world's cameras in creation order and advances the particle effects that
// are playing (at the start of each frame, so idle effects cost nothing).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/World.h"

namespace eng {

class Camera;
class ParticleSystem;

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  int Order() const override { return 100; }
  void OnInput() override;

  // Enabled cameras active in the hierarchy, in creation order.
  std::vector<Camera*> Cameras();
  // Effects that are playing, in the order they started.
  std::vector<ParticleSystem*> PlayingParticles() const;

 private:
  friend class Camera;
  friend class ParticleSystem;
  void AddCamera(Camera& camera);
  void WakeParticles(ParticleSystem& particles);

  World& world_;
  std::vector<Ref<Camera>> cameras_;  // ordered by creation serial
  std::vector<Ref<ParticleSystem>> playing_;
};

}  // namespace eng
