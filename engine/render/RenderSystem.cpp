/*
 * Holds refs to cameras and playing effects and drops stale ones as it goes. Cameras enter once,
 * on Awake, and are filtered by state at each query, so disabling one needs no call here. Effects
 * enter through Play and leave in OnInput, once Advance reports nothing left to do.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

void RenderSystem::OnInput() {
  if (playing_.empty()) return;
  const int64_t scaled = world_.Clock().ScaledDeltaTicks();
  const int64_t unscaled = world_.Clock().UnscaledDeltaTicks();
  const int64_t frame = world_.Clock().frameCount();
  // Advancing never starts effects, so the list does not grow during the walk.
  std::erase_if(playing_, [&](const Ref<ParticleSystem>& ref) {
    ParticleSystem* p = ref.Get();
    if (!p || p->IsDestroying()) return true;
    return !p->Advance(scaled, unscaled, frame);
  });
}

void RenderSystem::AddCamera(Camera& camera) {
  const Ref<Camera> ref(camera);
  // Empty refs must go first, because the search below reads a serial through every ref.
  std::erase_if(cameras_, [](const Ref<Camera>& r) { return r.IsEmpty(); });
  if (std::find(cameras_.begin(), cameras_.end(), ref) != cameras_.end()) return;
  // Cameras are created long before they wake when their object starts hidden: keep creation order.
  auto at =
      std::upper_bound(cameras_.begin(), cameras_.end(), camera.Serial(),
                       [](uint64_t serial, const Ref<Camera>& r) { return serial < r.Get()->Serial(); });
  cameras_.insert(at, ref);
}

std::vector<Camera*> RenderSystem::Cameras() {
  std::erase_if(cameras_, [](const Ref<Camera>& r) { return r.IsEmpty(); });
  std::vector<Camera*> out;
  for (const auto& r : cameras_) {
    Camera* c = r.Get();
    if (!c->IsDestroying() && c->isActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

void RenderSystem::WakeParticles(ParticleSystem& particles) {
  const Ref<ParticleSystem> ref(particles);
  // An effect stopped and replayed before the next OnInput is still listed; a second entry would
  // advance it twice per frame.
  if (std::find(playing_.begin(), playing_.end(), ref) == playing_.end()) playing_.push_back(ref);
}

// A stopped effect stays listed until the next OnInput, hence the isPlaying check.
std::vector<ParticleSystem*> RenderSystem::PlayingParticles() const {
  std::vector<ParticleSystem*> out;
  for (const auto& r : playing_)
    if (ParticleSystem* p = r.Get(); p && !p->IsDestroying() && p->isPlaying()) out.push_back(p);
  return out;
}

}  // namespace eng
