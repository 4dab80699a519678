#include "game/managers/SaveManager.h"

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/save/SaveRequest.h"

namespace game {

namespace {

JCore_UI_Wait* WaitWindow() {
  JCore_UI* ui = JCore_UI::Find();
  return ui ? ui->JCore_UI_Wait.Get() : nullptr;
}

// A free routine: it finds the manager again when it fires, so it holds nothing that could die.
eng::Task<> AutoSaveRoutine() {
  co_await WaitCache::Instance().WaitSeconds(SaveManager::kAutoSaveSeconds);
  SaveManager::Instance().Save();
}

}  // namespace

eng::StorageResult SaveRecordNow(std::string_view reason) { return SaveManager::Instance().Save(reason); }

const JSaveFile& SaveManager::PickNewer(const JSaveFile& local, const JSaveFile& cloud) {
  if (cloud.playTime == -1) return cloud;
  if (local.playTime > cloud.playTime) return local;
  return cloud;
}

void SaveManager::ArmAutoSave() {
  // Restarting the key replaces the waiting timer, so there is only ever one.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutineMono(kAutoSaveKind, AutoSaveRoutine());
}

eng::StorageResult SaveManager::Save(std::string_view) {
  ArmAutoSave();
  if (GameConfig::Get().saveBlocked) return eng::StorageResult::Failure("saving is blocked");
  // The data on record belongs to a newer build.
  if (registry.IsRecordRefused()) return eng::StorageResult::Failure("the record belongs to a newer build");
  const std::shared_ptr<JSaveFile> record = registry.GetSaveFile();
  if (!record) return eng::StorageResult::Failure("no record was applied");

  const eng::StorageResult local = localStorage.Save(record.get());
  const BuildSettings& build = BuildSettings::Get();
  if (!cloud_known_) return local;  // writing now could replace the player's real cloud data
  if (build.cloudSave) {
    ++cloud_saves_waiting_;
    cloudStorage.Save(*record, eng::Callback<bool>::Bind<&SaveManager::OnCloudSaved>(this));
  }
  if (build.serverSave) serverStorage.Save(*record);
  return local;
}

void SaveManager::OnCloudSaved(bool ok) {
  if (cloud_saves_waiting_ > 0) --cloud_saves_waiting_;
  if (!ok) ++cloud_saves_failed_;
  ServerEvents::Get().onCloudSaved.Invoke(ok);
}

void SaveManager::Load() {
  if (JCore_UI_Wait* wait = WaitWindow()) wait->OpenWait(kLoadingText, nullptr, kLoadingWaitSeconds);
  if (BuildSettings::Get().cloudSave) {
    cloudStorage.Load(eng::Callback<bool>::Bind<&SaveManager::OnCloudLoaded>(this));
  } else {
    // Without the cloud the local file is the record.
    if (JCore_UI_Wait* wait = WaitWindow()) wait->CloseWait();
    Apply(localStorage.Load().value_or(JSaveFile{}));
  }
  ArmAutoSave();
}

void SaveManager::OnCloudLoaded(bool ok) {
  if (JCore_UI_Wait* wait = WaitWindow()) wait->CloseWait();
  const std::optional<JSaveFile> local_file = localStorage.Load();
  const JSaveFile local = local_file.value_or(JSaveFile{});
  const JSaveFile cloud = cloudStorage.loadedFile.value_or(JSaveFile{});
  if (ok) {
    cloud_known_ = true;
    Apply(PickNewer(local, cloud));
    return;
  }
  eng::Log::Error(kCloudLoadFailed);
  // Nothing local to stand in for the unread cloud copy, or a copy that is there but damaged (it may
  // still be recovered): keep the cloud (and the server) as they are for this session.
  if (!local_file || local_file->userData.empty() || cloudStorage.loadedDamaged) cloud_known_ = false;
  Apply(local);
}

void SaveManager::Apply(JSaveFile chosen) {
  registry.ApplySaveFile(std::make_shared<JSaveFile>(std::move(chosen)));
  ServerEvents::Get().onDataLoaded.Invoke();
}

}  // namespace game
