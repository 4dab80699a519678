/*
 * Prepares a world for a run with no screen in two halves. The device half hands over the folder
 * lock, picks the clock and, for a fast-forward run, derives ids from the seed; the game half then
 * registers the content, writes the shared build switches and asks for the boot scene. The
 * constructor builds the world first, passes it through both halves and keeps the clock start they
 * return, which is empty in real time.
 */
#include "game/content/HeadlessSession.h"

#include <algorithm>

#include "engine/storage/DataFolder.h"
#include "engine/storage/DeviceInfo.h"
#include "engine/text/Format.h"
#include "game/content/Content.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/core/GameConfig.h"
#include "game/data/save/LocalSaveStorage.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServerInfo.h"

namespace game {

// A save made at 03:59:30 on the first day starts the clock at 03:59:31, while one made at
// 03:58:00 leaves it at 03:59:00.
eng::DateTime DeviceClockStart(const std::optional<JSaveFile>& last_save) {
  const eng::DateTime start = FastForwardStart();
  if (!last_save) return start;
  const auto saved_at = TimeUtil::TryParsePlausibleSaveText(last_save->saveTime);
  if (!saved_at) return start;
  return std::max(start, saved_at->AddSeconds(1));  // the text keeps whole seconds
}

HeadlessSession::HeadlessSession(const HeadlessOptions& options) : world_(WorldOptions(options)) {
  clock_start_ = Start(world_, options);
}

eng::World::Options HeadlessSession::WorldOptions(const HeadlessOptions& options) {
  eng::World::Options world_options;
  world_options.seed = options.seed;
  world_options.dataFolder = options.dataFolder;
  return world_options;
}

std::optional<eng::DateTime> HeadlessSession::Start(eng::World& world, const HeadlessOptions& options) {
  std::optional<eng::DateTime> start = StartDevice(world, options);
  StartGame(world, options);
  return start;
}

std::optional<eng::DateTime> HeadlessSession::StartDevice(eng::World& world, const HeadlessOptions& options) {
  if (options.lock)
    if (eng::DataFolder* data = world.Data()) data->KeepLocked(options.lock);
  std::optional<eng::DateTime> start;
  // Real time leaves the start empty and the ids as they are; only the fast-forward branch reads
  // the last save.
  if (options.realtime) {
    world.DeviceClock().UseSystemClock();
  } else {
    const LocalSaveStorage<JSaveFile> local(SaveManager::kLocalFileName);
    start = DeviceClockStart(local.Peek());
    world.DeviceClock().FollowWorld(*start);
    world.Device()->DeriveNewIdsFromSeed(options.seed);
  }
  return start;
}

void HeadlessSession::StartGame(eng::World& world, const HeadlessOptions& options) {
  content::RegisterContent(world);
  // These settings are global, so they are written before the boot scene is asked for.
  BuildSettings::Get().offlineMode = !options.online;
  BuildSettings::Get().cloudSave = options.cloudSave;
  BuildSettings::Get().serverSave = options.online;
  BuildSettings::Get().gameServer = JServerInfo(options.serverHost, eng::ToText(options.serverPort), "");
  if (!options.guide) GameConfig::Get().skipTutorial = true;
  world.LoadSceneAsync(content::kBootScene);
}

}  // namespace game
