/*
 * Saves and loads the record through the games service in two asynchronous steps: open the saved
 * game, then commit or read its bytes. The second request is made inside the answer to the first,
 * because it needs the metadata that the open returns. The caller's onDone travels through both
 * lambdas, and a failure at either step ends the chain with false.
 */
#include "game/data/save/CloudSaveStorage.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveRecordForm.h"

namespace game {

namespace {

eng::GamesService& Games() { return eng::Platform::Of(SingletonWorld()).games(); }

// An answer of the service that reaches the storage only while the storage lives.
template <class Result, class Fn>
eng::Callback<const Result&> While(const eng::Lifetime* storage, Fn fn) {
  return eng::Callback<const Result&>(eng::CallbackKey{}, std::move(fn), eng::CallbackOwner::For(storage));
}

}  // namespace

template <class T>
void CloudSaveStorage<T>::Save(const T& record, OnDone onDone) {
  // Shared ownership keeps the text alive after Save returns, until the open is answered.
  auto text = std::make_shared<std::string>(SaveRecordForm<T>::ToJson(record));
  // Checked before the sign-in, so a record that is too large is refused as such even for a
  // signed-out player.
  if (SaveUpload::RefuseTooLarge(*text)) {
    onDone(false);
    return;
  }
  eng::GamesService& games = Games();
  if (!games.IsSignedIn()) {
    onDone(false);
    return;
  }
  games.OpenSavedGame(
      kSavedGameName, eng::SavedGameSource::NetworkOnly, eng::SavedGameConflict::MostRecentlySaved,
      While<eng::SavedGameOpenResult>(this, [this, text, onDone](const eng::SavedGameOpenResult& opened) {
        if (opened.status != eng::GamesStatus::Success) {
          eng::Log::Error(std::string("Error opening Saved Game ->") + eng::GamesStatusName(opened.status));
          onDone(false);
          return;
        }
        // The text is moved out here, which is sound because an open is answered once; a second
        // answer would commit an emptied text.
        Games().CommitSavedGame(
            opened.metadata, eng::SavedGameMetadataChange{}, std::move(*text),
            While<eng::SavedGameCommitResult>(this, [onDone](const eng::SavedGameCommitResult& committed) {
              if (committed.status != eng::GamesStatus::Success) {
                eng::Log::Error(std::string("Error On Game Save -") + eng::GamesStatusName(committed.status));
                onDone(false);
                return;
              }
              onDone(true);
            }));
      }));
}

template <class T>
void CloudSaveStorage<T>::Load(OnDone onDone) {
  // No sign-in check: a signed-out player gets the service's own error.
  Games().OpenSavedGame(
      kSavedGameName, eng::SavedGameSource::NetworkOnly, eng::SavedGameConflict::MostRecentlySaved,
      While<eng::SavedGameOpenResult>(this, [this, onDone](const eng::SavedGameOpenResult& opened) {
        if (opened.status != eng::GamesStatus::Success) {
          eng::Log::Error(std::string("Error Loading Game") + eng::GamesStatusName(opened.status));
          onDone(false);
          return;
        }
        Games().ReadSavedGame(
            opened.metadata,
            While<eng::SavedGameReadResult>(this, [this, onDone](const eng::SavedGameReadResult& read) {
              if (read.status != eng::GamesStatus::Success) {
                eng::Log::Error(std::string("Error Loading") + eng::GamesStatusName(read.status));
                onDone(false);
                return;
              }
              // Cleared before the bytes are looked at, so an empty saved game, which reports
              // true, does not leave an earlier load's record behind.
              loadedFile.reset();
              loadedDamaged = false;
              if (read.bytes.empty()) {
                onDone(true);
                return;
              }
              auto parsed = SaveRecordForm<T>::FromJson(read.bytes);
              if (!parsed.ok()) {
                eng::Log::Error(std::string(kSaveReadFailed) + parsed.error);
                // Set before onDone, so the caller can tell from inside its callback that the
                // saved game was reached but held no readable record.
                loadedDamaged = true;
                onDone(false);
                return;
              }
              // Stored before onDone for the same reason: the callback may read loadedFile at
              // once.
              loadedFile = std::move(parsed.file);
              onDone(true);
            }));
      }));
}

// The member bodies are in this source file, so a storage for another record type needs its own
// instantiation here.
template class CloudSaveStorage<JSaveFile>;

}  // namespace game
