#pragma once
// AudioSource: plays one clip of its own and mixes any number of one-shots on top of it. Nothing is
// heard; what plays is state (is playing, playback time, one-shots in flight) and every play, one-shot,
// stop, pause and unpause is recorded by the world's AudioSystem.
//
// Rules:
// - Audio runs on real (unscaled) time: the time scale neither speeds nor freezes it. Sources advance
//   at the start of each frame by that frame's real length; a sound started during frame N first
//   advances in frame N+1.
// - Play() starts the clip from the beginning, also when it is playing or paused. At its end a looping
//   clip wraps around, any other stops. PlayOneShot() never touches the clip in progress.
// - Pause() holds the clip and the one-shots in flight; UnPause() resumes what was held. Stop() ends
//   the clip and every one-shot.
// - A muted source still plays, advances and records (with mute set).
// - Setting a different clip stops the current one. Hiding or disabling the source stops it silently
//   (nothing is recorded); showing or enabling it again plays the clip when play-at-creation is set.
// - A source that is hidden or disabled plays nothing: Play and PlayOneShot are refused with a warning.
//   Play without a clip is recorded (clip "-") and plays nothing.
// A copy of a source takes its settings (clip, volume, loop, mute, play-at-creation, priority), not
// what it was playing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)

 public:
  explicit AudioSource(AudioClipPtr clip = nullptr) : clip_(std::move(clip)) {}
  AudioSource(const AudioSource& other);

  // Settings.
  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
  int priority() const { return priority_; }
  void SetPriority(int priority);  // clamped to [0, 256]; 0 is the most important

  // Controls.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip once at volume × scale, mixed with whatever this source plays.
  void PlayOneShot(AudioClipPtr clip, float volume_scale = 1.0f);

  // The source's own clip is playing (not paused, not stopped). One-shots do not count.
  bool isPlaying() const { return state_ == State::kPlaying; }
  bool IsPaused() const { return state_ == State::kPaused; }
  // Playback position of the clip in seconds; 0 when stopped.
  float time() const;
  int64_t TimeTicks() const { return time_ticks_; }
  // Moves the playback position (clamped into the clip); no effect without a clip.
  void SetTime(float seconds);
  // One-shots still sounding (paused ones included).
  int ActiveOneShotCount() const { return static_cast<int>(one_shots_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  enum class State { kStopped, kPlaying, kPaused };
  struct OneShot {
    AudioClipPtr clip;
    int64_t remaining_ticks;
    int64_t start_frame;
    bool paused;
  };
  // Called by the system once per frame; false when nothing is left to advance.
  bool Advance(int64_t delta_ticks, int64_t frame);
  bool HasSound() const { return state_ != State::kStopped || !one_shots_.empty(); }
  void StopSilently();
  bool CanPlay(const char* what) const;
  AudioSystem& System() const;

  // Settings.
  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = true;
  int priority_ = 128;

  // Playback.
  State state_ = State::kStopped;
  int64_t time_ticks_ = 0;
  int64_t play_frame_ = -1;
  std::vector<OneShot> one_shots_;
};

// Marks the object that hears the world. Only one is expected; the system reports the first active.
class AudioListener : public Component {
  ENG_COMPONENT(AudioListener)
};

}  // namespace eng
