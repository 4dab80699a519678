/*
 * Keeps a playback clock in ticks: Play resets it and enters the effect in RenderSystem's list,
 * whose per-frame walk calls Advance until that returns false.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace eng {

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ticks_ = 0;
  play_frame_ = world().Clock().frameCount();
  ++play_count_;
  world().System<RenderSystem>().WakeParticles(*this);
}

void ParticleSystem::Stop() {
  playing_ = false;
  time_ticks_ = 0;
}

float ParticleSystem::time() const { return static_cast<float>(TicksToSeconds(time_ticks_)); }

bool ParticleSystem::Advance(int64_t scaled_ticks, int64_t unscaled_ticks, int64_t frame) {
  if (!playing_) return false;
  if (play_frame_ == frame) return true;
  time_ticks_ += main.useUnscaledTime ? unscaled_ticks : scaled_ticks;
  const int64_t duration = SecondsToTicks(main.duration > 0 ? main.duration : 0.0);
  if (time_ticks_ < duration) return true;
  if (main.loop && duration > 0) {
    // Keeps the overshoot: 5.2 s into a 5 s loop becomes 0.2 s. The duration check above prevents
    // a modulo by zero.
    time_ticks_ %= duration;
    return true;
  }
  Stop();
  return false;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

}  // namespace eng
