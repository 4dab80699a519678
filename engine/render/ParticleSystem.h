#pragma once
// ParticleSystem: a particle effect with no particles. What it keeps is what the game reads: the main
// settings, whether it is playing and for how long.
//
// Rules:
// - Play starts from time 0 when stopped and does nothing while already playing. Without looping it
//   stops by itself once its duration has passed; a looping effect plays until stopped.
// - It runs on scaled game time (like the effects of the world), unless main.useUnscaledTime is set.
//   Playing effects advance at the start of each frame; one started during frame N first advances in
//   frame N+1. Only playing effects cost anything per frame.
// - Hiding or disabling the effect stops it; showing or enabling it plays it from the start when
//   main.playOnAwake is set (also at creation). Hiding and showing is how a shown effect is restarted.
// - Clear drops what was emitted (counted); it does not stop the effect.
// - Child effects are not played along: each effect is its own component.
// A copy takes the main settings, not the playing state.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class RenderSystem;

struct ParticleMain {
  float duration = 5.0f;  // seconds
  bool loop = true;
  Color startColor = Color::White();
  bool playOnAwake = true;
  bool useUnscaledTime = false;
};

class ParticleSystem : public Component {
  ENG_COMPONENT(ParticleSystem)

 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleMain settings) : main(settings) {}
  ParticleSystem(const ParticleSystem& other) : Component(other), main(other.main) {}

  ParticleMain main;

  void Play();
  void Stop();
  void Clear() { ++clear_count_; }
  bool isPlaying() const { return playing_; }
  // Seconds since the play (within the current loop); 0 when stopped.
  float time() const;
  // Starts from a stopped state, and Clear calls, since creation.
  int PlayCount() const { return play_count_; }
  int ClearCount() const { return clear_count_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  // False once there is nothing left to advance.
  bool Advance(int64_t scaled_ticks, int64_t unscaled_ticks, int64_t frame);

  bool playing_ = false;
  int64_t time_ticks_ = 0;
  int64_t play_frame_ = -1;
  int play_count_ = 0;
  int clear_count_ = 0;
};

}  // namespace eng
