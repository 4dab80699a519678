/*
 * Keeps a source's playback as a state plus tick counters. The controls record the call with the
 * AudioSystem and change the state, and Play and PlayOneShot also wake the source there. The
 * system then calls Advance from its frame step until it returns false, which takes the source off
 * the system's list until the next wake.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace eng {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      play_on_awake_(other.play_on_awake_),
      priority_(other.priority_) {}

AudioSystem& AudioSource::System() const { return world().System<AudioSystem>(); }

// Resets only the clip's own playback: one-shots in flight go on, and setting the very same clip
// again leaves its position alone.
void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  state_ = State::kStopped;
  time_ticks_ = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = math::Clamp01(volume); }

void AudioSource::SetPriority(int priority) { priority_ = math::Clamp(priority, 0, 256); }

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource.") + what + ": the source on " + gameObject().Path() +
               " is hidden or disabled");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  System().Record(*this, AudioEventKind::kPlay, clip_.get(), 1.0f);
  if (!clip_) {
    state_ = State::kStopped;
    time_ticks_ = 0;
    return;
  }
  state_ = State::kPlaying;
  time_ticks_ = 0;
  // Advance skips the clip in this frame, so time that passed before the call is not counted as
  // played.
  play_frame_ = world().Clock().frameCount();
  System().Wake(*this);
}

void AudioSource::Stop() {
  System().Record(*this, AudioEventKind::kStop, clip_.get(), 1.0f);
  StopSilently();
}

void AudioSource::StopSilently() {
  state_ = State::kStopped;
  time_ticks_ = 0;
  one_shots_.clear();
}

void AudioSource::Pause() {
  System().Record(*this, AudioEventKind::kPause, clip_.get(), 1.0f);
  if (state_ == State::kPlaying) state_ = State::kPaused;
  for (auto& shot : one_shots_) shot.paused = true;
}

// No Wake is needed here: a paused clip or one-shot still counts in HasSound, so the source has
// stayed on the system's list.
void AudioSource::UnPause() {
  System().Record(*this, AudioEventKind::kUnPause, clip_.get(), 1.0f);
  if (state_ == State::kPaused) {
    state_ = State::kPlaying;
    // Resumes like a fresh start: it advances from the next frame on.
    play_frame_ = world().Clock().frameCount();
  }
  for (auto& shot : one_shots_) {
    if (!shot.paused) continue;
    shot.paused = false;
    shot.start_frame = world().Clock().frameCount();
  }
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume_scale) {
  if (!clip) {
    Log::Warning("AudioSource.PlayOneShot: no clip given on " + gameObject().Path());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  System().Record(*this, AudioEventKind::kOneShot, clip.get(), volume_scale);
  // Read before the push, because the first initializer there moves clip away.
  const int64_t length = clip->LengthTicks();
  one_shots_.push_back({std::move(clip), length, world().Clock().frameCount(), false});
  System().Wake(*this);
}

float AudioSource::time() const { return static_cast<float>(TicksToSeconds(time_ticks_)); }

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  const int64_t length = clip_->LengthTicks();
  // The last position is one tick before the end: a clip of 100 ticks allows 0 to 99, and one of
  // zero length only 0.
  time_ticks_ = std::clamp<int64_t>(SecondsToTicks(seconds), 0, length > 0 ? length - 1 : 0);
}

bool AudioSource::Advance(int64_t delta_ticks, int64_t frame) {
  if (state_ == State::kPlaying && play_frame_ != frame) {
    const int64_t length = clip_ ? clip_->LengthTicks() : 0;
    time_ticks_ += delta_ticks;
    if (time_ticks_ >= length) {
      if (loop_ && length > 0) {
        // The remainder carries the overshoot into the next round: at 90 of 100 ticks, a step of
        // 25 gives 115 and lands on 15. The length check above also keeps this from dividing by
        // zero.
        time_ticks_ %= length;
      } else {
        state_ = State::kStopped;
        time_ticks_ = 0;
      }
    }
  }
  for (auto& shot : one_shots_)
    if (!shot.paused && shot.start_frame != frame) shot.remaining_ticks -= delta_ticks;
  // A one-shot of zero length goes at the first Advance, even in its start frame or while paused.
  std::erase_if(one_shots_, [](const OneShot& s) { return s.remaining_ticks <= 0; });
  return HasSound();
}

void AudioSource::OnEnable() {
  if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() { StopSilently(); }

void AudioSource::OnDestroy() { StopSilently(); }

}  // namespace eng
