#pragma once
// The game played without a screen, as the headless run plays it: the world with the run's seed and
// data folder, the device clock (the system's in real time, else a fast-forward clock from just after
// the last save), the content, the build's switches (offline, or online with a game server), the guide
// quests on or off, and the boot scene asked for. Nothing is stepped here: the caller runs the frames.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/World.h"
#include "engine/time/DateTime.h"
#include "game/core/JSaveFile.h"

namespace eng {
class DataFolderLock;
}

namespace game {

struct HeadlessOptions {
  uint64_t seed = 1;
  std::string dataFolder = "./delvarin-data";
  // Held by the caller for the whole run: every write in the folder first checks it (none: unchecked).
  eng::DataFolderLock* lock = nullptr;
  bool realtime = false;  // the device clock follows the system clock
  // With a server the login connects to it and every save also goes there; without, saves stay on
  // this device and the game clock follows the device clock.
  bool online = false;
  std::string serverHost = "127.0.0.1";
  int serverPort = 27000;
  bool guide = true;  // false: the guide quests are skipped and every feature is open
  bool cloudSave = false;  // saves also go to the games service's cloud copy, which the login reads
};

// The fast-forward clock's first start: a minute before the game day ends, so a short run shows the
// 04:00 reset.
inline eng::DateTime FastForwardStart() { return eng::DateTime(2024, 1, 1, 3, 59, 0); }

// Where a fast-forward run's device clock starts for a folder holding this last save (or none): the
// later of FastForwardStart and just after the save, so the clock never runs back between runs. Only a
// save time the game can rely on counts: an unreadable one, or one outside the game clock's window (a
// far-future time a server once gave, say), would hold every later run there.
eng::DateTime DeviceClockStart(const std::optional<JSaveFile>& last_save);

class HeadlessSession {
 public:
  // Makes the world and sets it up (see Start); the boot scene loads in the first frames.
  explicit HeadlessSession(const HeadlessOptions& options);
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  eng::World& world() { return world_; }
  // The fast-forward device clock's start; empty in real time.
  const std::optional<eng::DateTime>& clockStart() const { return clock_start_; }

  static eng::World::Options WorldOptions(const HeadlessOptions& options);
  // Sets up a world made with WorldOptions and asks for the boot scene; returns the fast-forward
  // clock's start (empty in real time). A new installation id comes from the seed, so one seed on
  // fresh folders gives one save. The same as StartDevice, then StartGame.
  static std::optional<eng::DateTime> Start(eng::World& world, const HeadlessOptions& options);
  // The two halves of Start, for a caller that installs services between them: the folder's lock,
  // the device clock and the installation ids; then the content, the build's switches and the boot
  // scene asked for.
  static std::optional<eng::DateTime> StartDevice(eng::World& world, const HeadlessOptions& options);
  static void StartGame(eng::World& world, const HeadlessOptions& options);

 private:
  eng::World world_;
  std::optional<eng::DateTime> clock_start_;
};

}  // namespace game
