/*
 * Builds two audio sources on waking, looks clips up by integer code in a map, and routes each
 * request to one source or the other. The effect calls all end in PlayOneShot; the cool-down and
 * random variants only decide whether to call it and with which code. Pausing goes through mute
 * and leaves the volumes alone, so a save made during a pause still writes the chosen levels.
 * Awake has to come before LoadData, because volumes loaded while there are no sources are
 * dropped.
 */
#include "game/core/JSoundManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/WaitCache.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"

namespace game {

namespace {

// "a_b" as two finite numbers; anything else (another count of parts, a part that is no number) is
// nothing.
std::optional<std::pair<float, float>> ParseVolumes(std::string_view text) {
  const size_t cut = text.find('_');
  // Exactly one underscore may occur: "0.5_0.8" splits into two parts, "1_0_1" is refused.
  if (cut == std::string_view::npos || text.find('_', cut + 1) != std::string_view::npos) return std::nullopt;
  const std::optional<float> music = eng::ParseFloat(text.substr(0, cut));
  const std::optional<float> effects = eng::ParseFloat(text.substr(cut + 1));
  // NaN has to go here, since std::clamp would let it through: its comparisons with NaN are all
  // false.
  if (!music || !effects || std::isnan(*music) || std::isnan(*effects)) return std::nullopt;
  return std::pair{std::clamp(*music, 0.0f, 1.0f), std::clamp(*effects, 0.0f, 1.0f)};
}

}  // namespace

void JSoundManager::Awake() {
  JSingletonBehaviour::Awake();
  audio_bgm_ = &MakeSource("BGM", true);
  audio_sfx_ = &MakeSource("SFX", false);
  // One listener in the world, on the accessor's manager.
  if (IsInstance()) gameObject().AddComponent<eng::AudioListener>();
}

eng::AudioSource& JSoundManager::MakeSource(const std::string& name, bool loop) {
  eng::SceneObject& child = world().CreateObject(name, &gameObject());
  auto& source = child.AddComponent<eng::AudioSource>();
  source.SetPriority(0);
  source.SetPlayOnAwake(false);
  source.SetLoop(loop);
  return source;
}

void JSoundManager::RegistAudio(int32_t code, eng::AudioClipPtr clip) {
  if (!clip) {
    eng::Log::Error("사운드 클립이 비어 있습니다 : " + std::to_string(code));
    return;
  }
  if (!clips.emplace(code, std::move(clip)).second) eng::Log::Error(kDuplicate + std::to_string(code));
}

// The pointer leads into the map; registering further clips does not move it, erasing its entry
// would leave it dangling.
const eng::AudioClipPtr* JSoundManager::FindClip(int32_t code) const {
  auto it = clips.find(code);
  if (it == clips.end()) {
    eng::Log::Error(kNotFound + std::to_string(code));
    return nullptr;
  }
  return &it->second;
}

void JSoundManager::PlayOneShot(int32_t code, float volumeScale) {
  const eng::AudioClipPtr* clip = FindClip(code);
  if (!clip || !audio_sfx_) return;
  // A muted effect volume plays nothing at all.
  if (audio_sfx_->volume() == 0.0f) return;
  audio_sfx_->PlayOneShot(*clip, volumeScale);
}

// The code is blocked even when PlayOneShot stayed silent at volume 0. Refused calls do not extend
// the wait: with coolTime 0.5, calls at 0, 0.3 and 0.6 seconds play the first and the third.
void JSoundManager::PlayOneShotCoolTime(int32_t code, float coolTime, float volumeScale) {
  if (std::find(coolingCodes.begin(), coolingCodes.end(), code) != coolingCodes.end()) return;
  PlayOneShot(code, volumeScale);
  coolingCodes.push_back(code);
  world().Tasks().Start(this, ReleaseCoolTime(code, coolTime));
}

eng::Task<> JSoundManager::ReleaseCoolTime(int32_t code, float coolTime) {
  co_await WaitCache::Instance().WaitSeconds(coolTime);
  auto it = std::find(coolingCodes.begin(), coolingCodes.end(), code);
  // coolingCodes is public and may have changed during the wait, and erasing end() would be
  // undefined.
  if (it != coolingCodes.end()) coolingCodes.erase(it);
}

void JSoundManager::PlayOneShotRandom(std::span<const int32_t> codes, float /*volumeScale*/) {
  PlayOneShot(RandomUtil::PickOne(codes), 1.0f);
}

// The draw comes before the cool-down check: with codes 1 and 2 and 1 cooling, drawing 1 plays
// nothing instead of falling back to 2.
void JSoundManager::PlayOneShotRandomCoolTime(std::span<const int32_t> codes, float coolTime,
                                              float volumeScale) {
  PlayOneShotCoolTime(RandomUtil::PickOne(codes), coolTime, volumeScale);
}

void JSoundManager::PlayBGM(int32_t code) {
  const eng::AudioClipPtr* clip = FindClip(code);
  if (!clip || !audio_bgm_) return;
  if (audio_bgm_->clip() == *clip) return;  // the music goes on uninterrupted
  audio_bgm_->SetClip(*clip);
  if (!isPaused) audio_bgm_->Play();
}

void JSoundManager::Pause() {
  if (audio_bgm_) {
    audio_bgm_->Pause();
    audio_bgm_->SetMute(true);
  }
  // Effects requested during the pause still reach the source, as PlayOneShot tests the volume and
  // not the mute.
  if (audio_sfx_) audio_sfx_->SetMute(true);
  isPaused = true;
}

void JSoundManager::UnPause() {
  if (audio_bgm_) {
    audio_bgm_->UnPause();
    // Starts a clip that PlayBGM assigned during the pause without playing it.
    audio_bgm_->Play();
    audio_bgm_->SetMute(false);
  }
  if (audio_sfx_) audio_sfx_->SetMute(false);
  isPaused = false;
}

void JSoundManager::SaveData() {
  const float music = audio_bgm_ ? audio_bgm_->volume() : 1.0f;
  const float effects = audio_sfx_ ? audio_sfx_->volume() : 1.0f;
  SaveFileRegistry::Of(world()).SetText(SaveKeys::Sound, eng::ToText(music) + "_" + eng::ToText(effects));
}

void JSoundManager::LoadData() {
  const std::string text = SaveFileRegistry::Of(world()).GetText(SaveKeys::Sound);
  float music = 1.0f;
  float effects = 1.0f;
  // An empty text keeps both defaults without a log entry; one unreadable half discards both
  // volumes.
  if (!text.empty()) {
    if (auto volumes = ParseVolumes(text)) {
      music = volumes->first;
      effects = volumes->second;
    } else {
      eng::Log::Error("JSoundManager LoadData : 볼륨 텍스트를 읽을 수 없습니다 -> 1, 1");
    }
  }
  if (audio_bgm_) audio_bgm_->SetVolume(music);
  if (audio_sfx_) audio_sfx_->SetVolume(effects);
}

}  // namespace game
