/*
 * Builds clips, raising a negative length to zero and working out the tick length once, and stores
 * them in or finds them through a world's asset registry.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"

namespace eng {

AudioClip::AudioClip(std::string name, float length_seconds)
    : name_(std::move(name)),
      length_(std::max(0.0f, length_seconds)),
      length_ticks_(SecondsToTicks(std::max(0.0f, length_seconds))) {}

std::shared_ptr<const AudioClip> AudioClip::Register(World& world, std::string path, float length_seconds) {
  const size_t slash = path.rfind('/');
  // Copied out before path is moved into the registry; a path without a slash is the name as it
  // stands.
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  auto clip = std::make_shared<AudioClip>(std::move(name), length_seconds);
  world.RegisterAsset<AudioClip>(std::move(path), clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(const World& world, std::string_view path) {
  return world.LoadAsset<AudioClip>(path);
}

}  // namespace eng
