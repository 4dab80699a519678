#pragma once
// AudioClip: a named sound of a fixed length. Nothing is decoded; a clip is its name and length.
// Clips are compared by identity: two clips with the same name and length are still two clips, so
// "is this the clip already set" asks for the very object that was registered.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class World;

class AudioClip {
 public:
  AudioClip(std::string name, float length_seconds);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  int64_t LengthTicks() const { return length_ticks_; }

  // Registers a clip in the world's asset registry (as an AudioClip asset) under path; the clip is named
  // after the last segment of the path ("Sounds/gem" gives "gem"). A second clip under the same path replaces
  // the first, as the registry does.
  static std::shared_ptr<const AudioClip> Register(World& world, std::string path, float length_seconds);
  // The clip registered under path, or null.
  static std::shared_ptr<const AudioClip> Find(const World& world, std::string_view path);

 private:
  std::string name_;
  float length_;
  int64_t length_ticks_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
