#pragma once
// The save cycle. The manager moves the world's save-file registry (SaveFileRegistry::Of), which every
// saved object registers with, to and from the three places the record goes: the local file, the
// games service's cloud saved game and the game server ("310"). A plain singleton, one per world.
//
//   Load: the cloud copy is read, then the local file; the copy with the longer play time is applied
//     (the cloud copy on a tie, or always when its play time is -1; the local one when the cloud read
//     failed), then onDataLoaded is raised, also when the record was refused.
//   Save: nothing while saving is blocked (until the login clears it) or the applied data came from a
//     newer build; otherwise the record goes to the local file, the cloud and the server.
//
// One keyed auto-save timer: every save attempt, also one that was refused, sets it to fire 300 s of
// game time later (it stands still at time scale 0). After a failed cloud read with no local data
// the cloud copy is unknown, so neither the cloud nor the server copy is written over until a later
// cloud read succeeds; the local file is still saved.
#include <memory>
#include <string_view>

#include "game/core/JSaveFile.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/CloudSaveStorage.h"
#include "game/data/save/LocalSaveStorage.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/ServerSaveStorage.h"

namespace game {

class SaveManager : public Singleton<SaveManager>, public eng::Lifetime {
 public:
  static constexpr const char* kLocalFileName = "/LocalPlayerData.dat";
  static constexpr float kAutoSaveSeconds = 300.0f;
  // Key of the auto-save timer on the task manager.
  static constexpr const char* kAutoSaveKind = "AutoSaveRoutine";
  static constexpr const char* kLoadingText = "데이터 로딩중입니다";
  static constexpr int kLoadingWaitSeconds = 5;
  static constexpr const char* kCloudLoadFailed = "클라우드데이터 로딩 실패 -> 로컬데이터로 진행";

  // The world's registry: the manager is made in the current world, as every plain singleton is.
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  LocalSaveStorage<JSaveFile> localStorage{kLocalFileName};
  ServerSaveStorage<JSaveFile> serverStorage;
  CloudSaveStorage<JSaveFile> cloudStorage;

  // The reason is for the callers' own bookkeeping; every save writes the same record. Success only
  // when the local file was written; otherwise why not (saving blocked, a refused newer record, no
  // applied record, or the local write's failure).
  eng::StorageResult Save(std::string_view reason = {});
  void Load();

  // The cloud copy when its play time is -1 or not below the local one, else the local copy.
  static const JSaveFile& PickNewer(const JSaveFile& local, const JSaveFile& cloud);

  // False after a failed cloud read that left no local data to stand in for it, or that found the
  // cloud copy damaged.
  bool IsCloudCopyKnown() const { return cloud_known_; }

  // Cloud saves started and not answered yet (the games service answers on later frames), and how
  // many cloud saves have answered with a failure so far.
  int CloudSavesWaiting() const { return cloud_saves_waiting_; }
  int CloudSavesFailed() const { return cloud_saves_failed_; }

 private:
  void OnCloudLoaded(bool ok);
  void OnCloudSaved(bool ok);
  void Apply(JSaveFile chosen);
  void ArmAutoSave();

  bool cloud_known_ = true;
  int cloud_saves_waiting_ = 0;
  int cloud_saves_failed_ = 0;
};

}  // namespace game
