/*
 * Holds two lists that the sources fill: the recorded events and the sources now sounding. Record
 * copies a call's details into an event, with its texts kept once in texts_, and Wake lists a
 * source so that OnInput advances it. The queries read these lists without changing them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace eng {

const char* AudioEventKindName(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::kPlay:
      return "Play";
    case AudioEventKind::kOneShot:
      return "OneShot";
    case AudioEventKind::kStop:
      return "Stop";
    case AudioEventKind::kPause:
      return "Pause";
    case AudioEventKind::kUnPause:
      return "UnPause";
  }
  return "?";
}

std::string ToString(const AudioEvent& e) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, " vol=%g scale=%g", e.volume, e.scale);
  std::string out = std::to_string(e.frame) + " " + AudioEventKindName(e.kind) + " ";
  out += e.source;
  out += ' ';
  out += e.clip.empty() ? std::string_view("-") : e.clip;
  out += numbers;
  if (e.mute) out += " muted";
  return out;
}

void AudioSystem::OnInput() {
  if (sounding_.empty()) return;
  const int64_t delta = world_.Clock().UnscaledDeltaTicks();
  const int64_t frame = world_.Clock().frameCount();
  // Advancing never starts sounds, so the list does not grow during the walk.
  std::erase_if(sounding_, [&](const Ref<AudioSource>& ref) {
    AudioSource* s = ref.Get();
    // A source that is gone or being destroyed leaves the list without being advanced.
    if (!s || s->IsDestroying()) return true;
    return !s->Advance(delta, frame);
  });
}

// A source already listed keeps its place, so playing it again neither advances it twice in a
// frame nor changes the order.
void AudioSystem::Wake(AudioSource& source) {
  const Ref<AudioSource> ref(source);
  if (std::find(sounding_.begin(), sounding_.end(), ref) == sounding_.end()) sounding_.push_back(ref);
}

// Looks the text up by view, so a string is built only for a text not seen before. Empty text
// stays an empty view, which ToString prints as "-".
std::string_view AudioSystem::Keep(std::string_view text) {
  if (text.empty()) return {};
  auto it = texts_.find(text);
  if (it == texts_.end()) it = texts_.emplace(text).first;
  return *it;
}

void AudioSystem::Record(const AudioSource& source, AudioEventKind kind, const AudioClip* clip, float scale) {
  // path_ is overwritten by the next Record, so the event must hold the view from Keep and not one
  // into path_.
  source.gameObject().WritePath(path_);
  const std::string_view path = Keep(path_);
  const std::string_view clip_name = clip ? Keep(clip->name()) : std::string_view();
  events_.push_back({kind, world_.Clock().frameCount(), path, clip_name, source.volume(), scale, source.mute()});
}

std::vector<std::string> AudioSystem::EventLines(std::string_view source) const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (source.empty() || e.source == source) out.push_back(ToString(e));
  return out;
}

// An empty clip name counts events of the kind whatever their clip.
int AudioSystem::Count(AudioEventKind kind, std::string_view clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

std::vector<AudioSource*> AudioSystem::SoundingSources() const {
  std::vector<AudioSource*> out;
  // A source stopped since the last OnInput is still listed, so HasSound is asked again here.
  for (const auto& ref : sounding_)
    if (AudioSource* s = ref.Get(); s && !s->IsDestroying() && s->HasSound()) out.push_back(s);
  return out;
}

AudioListener* AudioSystem::Listener() const {
  for (AudioListener* l : world_.FindObjectsOfType<AudioListener>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace eng
