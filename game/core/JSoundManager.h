#pragma once
// All sound goes through here: one source for music, one for effects, and clips known by their
// sound code (SoundCodes). Effects are one-shots on the single effect source, which mixes them; the
// only throttle is the per-code cool-down of PlayOneShotCoolTime. The two volumes are saved under key
// 501 as "{music}_{effects}".
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/task/Task.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class JSoundManager : public JSingletonBehaviour<JSoundManager>, public ISaveFile {
  ENG_COMPONENT(JSoundManager)

 public:
  static constexpr const char* kNotFound = "사운드 클립을 찾을 수 없습니다 : ";
  static constexpr const char* kDuplicate = "사운드 클립 중복 등록 시도 : ";

  eng::AudioSource* AudioBGM() const { return audio_bgm_.Get(); }
  eng::AudioSource* AudioSFX() const { return audio_sfx_.Get(); }

  // The first clip of a code stays; a second one is logged and ignored. An empty clip is refused.
  void RegistAudio(int32_t code, eng::AudioClipPtr clip);
  bool HasClip(int32_t code) const { return clips.count(code) != 0; }

  // Once on the effect source; nothing at an effect volume of 0.
  void PlayOneShot(int32_t code, float volumeScale = 1.0f);
  // Nothing while the code cools down; otherwise plays (or logs the missing clip) and blocks the code
  // for coolTime seconds of game time.
  void PlayOneShotCoolTime(int32_t code, float coolTime, float volumeScale = 1.0f);
  // One code drawn at random (code 0 for an empty list), always at volume scale 1.
  void PlayOneShotRandom(std::span<const int32_t> codes, float volumeScale = 1.0f);
  void PlayOneShotRandomCoolTime(std::span<const int32_t> codes, float coolTime, float volumeScale = 1.0f);
  // Switches the music to the code's clip when it is another one; while paused only assigns it.
  void PlayBGM(int32_t code);
  // Sleep screens: holds the music and mutes both sources.
  void Pause();
  void UnPause();

  void SaveData() override;
  void LoadData() override;

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(audio_bgm_);
    v(audio_sfx_);
  }

  bool isPaused = false;
  std::map<int32_t, eng::AudioClipPtr> clips;
  std::vector<int32_t> coolingCodes;

 private:
  const eng::AudioClipPtr* FindClip(int32_t code) const;
  eng::AudioSource& MakeSource(const std::string& name, bool loop);
  eng::Task<> ReleaseCoolTime(int32_t code, float coolTime);

  eng::Ref<eng::AudioSource> audio_bgm_;
  eng::Ref<eng::AudioSource> audio_sfx_;
};

}  // namespace game
