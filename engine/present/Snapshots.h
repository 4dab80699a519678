#pragma once
// Snapshots: PNG frames of a run, written after World::Step returns. One after each step in which a
// scene loaded (named with the scene), and one every `every` seconds of the world's unscaled clock,
// so a paused game still gives frames. Names "t<seconds, 6 digits>.<ms, 3 digits>[-<scene>].png" sort
// in time order.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Signal.h"
#include "engine/present/Painter.h"

namespace eng {

class World;

struct SnapshotOptions {
  std::filesystem::path folder;
  double every = 1.0;  // seconds of unscaled time
  double scale = 1.0;
  std::filesystem::path images;
  WorldView view;
};

class Snapshots {
 public:
  // Makes the folder when missing and checks that a file can be written in it; false and the reason.
  static bool PrepareFolder(const std::filesystem::path& folder, std::string* error);
  // The file name of a frame at the unscaled time (ticks), with the scene's name or none.
  static std::string FileName(int64_t unscaled_ticks, std::string_view scene);

  Snapshots(World& world, SnapshotOptions options);
  // Writes what is due after the step; false and the reason when a file could not be written.
  bool AfterStep(std::string* error);
  int64_t Written() const { return written_; }

 private:
  bool Write(std::string_view scene, std::string* error);

  World& world_;
  SnapshotOptions options_;
  Painter painter_;
  Connection loaded_;
  std::vector<std::string> loaded_scenes_;
  int64_t next_ticks_ = 0;
  int64_t written_ = 0;
};

}  // namespace eng
