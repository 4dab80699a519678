#pragma once
// AudioSystem: the world's mixer stand-in. It advances the sources that have something to play (idle
// sources cost nothing per frame) and keeps the recording of every play, one-shot, stop, pause and
// unpause, in call order.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/World.h"

namespace eng {

class AudioClip;
class AudioSource;
class AudioListener;

enum class AudioEventKind { kPlay, kOneShot, kStop, kPause, kUnPause };
const char* AudioEventKindName(AudioEventKind kind);

struct AudioEvent {
  AudioEventKind kind;
  int64_t frame;       // the world's frame count when the call was made
  std::string_view source;  // path of the source's object (kept by the system)
  std::string_view clip;    // the one-shot's clip, else the source's clip; empty when none
  float volume;        // the source's volume at the call
  float scale;         // the one-shot's volume scale; 1 for the other kinds
  bool mute;           // the source's mute flag at the call
};
// "12 OneShot Sound/SFX gem vol=1 scale=0.5 muted": frame, kind, source, clip, volume, scale and
// "muted" only when muted. For test expectations that read as a list.
std::string ToString(const AudioEvent& event);

class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(World& world) : world_(world) {}
  int Order() const override { return 100; }  // after input systems, so input handlers' plays count
  void OnInput() override;

  const std::vector<AudioEvent>& Events() const { return events_; }
  // The recording as ToString lines, optionally only of one source path.
  std::vector<std::string> EventLines(std::string_view source = {}) const;
  int Count(AudioEventKind kind, std::string_view clip = {}) const;
  void ClearEvents() { events_.clear(); }

  // Sources with something to play (their clip or one-shots), in the order they started.
  std::vector<AudioSource*> SoundingSources() const;
  // The first listener active in the hierarchy and enabled, in creation order; null when none.
  AudioListener* Listener() const;

 private:
  friend class AudioSource;
  void Record(const AudioSource& source, AudioEventKind kind, const AudioClip* clip, float scale);
  void Wake(AudioSource& source);

  // The one kept copy of a text the recording names: plays name the same few paths and clips, so
  // a play costs no heap once they were seen. Set nodes never move, so the views stay valid.
  std::string_view Keep(std::string_view text);
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  World& world_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> texts_;
  std::string path_;  // scratch for the source's path
  std::vector<AudioEvent> events_;
  std::vector<Ref<AudioSource>> sounding_;
};

}  // namespace eng
