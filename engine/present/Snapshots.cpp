/*
 * Saves frames of a running world when scenes load and at fixed periods of unscaled time. The
 * signal handler only notes scene names; AfterStep, called after each step, does the drawing and
 * writing. PrepareFolder is not called from here, so the caller runs it beforehand.
 */
#include "engine/present/Snapshots.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"

namespace eng {

bool Snapshots::PrepareFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that already exists is not an error for create_directories.
  if (ec || !std::filesystem::is_directory(folder)) {
    if (error) *error = "cannot make the snapshot folder " + folder.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  const std::filesystem::path probe = folder / ".snapshot-probe";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    out << "probe";
    // Flushing brings a buffered write error into the stream's state before the test.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write in the snapshot folder " + folder.string();
      return false;
    }
  }
  std::filesystem::remove(probe, ec);
  return true;
}

// At 12345 ms with scene "Main Menu" the name is "t000012.345-Main_Menu.png".
std::string Snapshots::FileName(int64_t unscaled_ticks, std::string_view scene) {
  const int64_t ms = unscaled_ticks / (kTicksPerSecond / 1000);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t%06lld.%03lld", static_cast<long long>(ms / 1000),
                static_cast<long long>(ms % 1000));
  std::string name = stamp;
  if (!scene.empty()) {
    name += '-';
    // Plain file-name characters only.
    for (const char c : scene) {
      // A slash becomes '_' too, so a scene name cannot point into another folder.
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                         c == '-' || c == '.';
      name += plain ? c : '_';
    }
  }
  return name + ".png";
}

Snapshots::Snapshots(World& world, SnapshotOptions options)
    : world_(world), options_(std::move(options)), painter_(PainterOptions{options_.images, options_.view}) {
  // The handler captures this, so the object must not move while connected.
  loaded_ = world_.SceneLoaded().Connect([this](Scene& scene, LoadSceneMode) { loaded_scenes_.push_back(scene.name); });
  // The first periodic frame falls one period after construction.
  next_ticks_ = world_.Clock().UnscaledTicks() + SecondsToTicks(options_.every);
}

bool Snapshots::Write(std::string_view scene, std::string* error) {
  const Picture picture = painter_.Draw(world_, options_.scale);
  const std::filesystem::path file = options_.folder / FileName(world_.Clock().UnscaledTicks(), scene);
  if (!picture.WritePng(file, error)) return false;
  ++written_;
  return true;
}

bool Snapshots::AfterStep(std::string* error) {
  std::vector<std::string> loaded;
  // Emptied before writing, so a failed write does not bring the same names back next step.
  loaded.swap(loaded_scenes_);
  for (const std::string& scene : loaded)
    if (!Write(scene, error)) return false;
  const int64_t now = world_.Clock().UnscaledTicks();
  // With a period of 1 s, a frame due at 1.0 and the clock at 3.4, one frame is written and the
  // next is due at 4.0. The period is at least one tick, or the loop would never end for `every`
  // of zero.
  if (now >= next_ticks_) {
    // One frame however many periods the step crossed.
    const int64_t period = std::max<int64_t>(1, SecondsToTicks(options_.every));
    while (next_ticks_ <= now) next_ticks_ += period;
    if (!Write({}, error)) return false;
  }
  return true;
}

}  // namespace eng
