/*
 * Keeps the record in a file of the data folder, with a backup beside it. Save encodes the record,
 * puts the current file out of harm's way and only then writes the new bytes. Load tries the file
 * and then the backup, and notes in unreadable_ whether the file was bad. That flag links the two:
 * the next Save moves a bad file aside instead of copying it over the backup.
 */
#include "game/data/save/LocalSaveStorage.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveRecordForm.h"

namespace game {

namespace {

// The data folder's name for the storage's file name: without the leading separator.
std::string_view PlainName(std::string_view file_name) {
  // Drops one separator only: "/LocalPlayerData.dat" becomes "LocalPlayerData.dat", and whatever
  // is left still has to pass IsValidName.
  if (!file_name.empty() && file_name.front() == '/') file_name.remove_prefix(1);
  return file_name;
}

// Letters, digits, "_" and "-" only, so a tag can bring neither a path separator nor a dot into
// the copy's file name.
bool IsCopyTag(std::string_view tag) {
  if (tag.empty()) return false;
  for (char c : tag) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

eng::StorageResult WriteFailed(std::string why) {
  eng::Log::Error(std::string(kSaveWriteFailed) + " : " + why);
  return eng::StorageResult::Failure(std::move(why));
}

// The record in one file of the folder, or why there is none; absent is neither.
template <class T>
struct FileRead {
  // Both members empty means the file is absent, which callers must tell apart from a filled
  // error.
  std::optional<T> record;
  std::string error;
};

template <class T>
FileRead<T> ReadRecord(const eng::DataFolder& folder, const std::string& name) {
  const eng::ReadResult read = folder.ReadAll(name, SaveFileLimits::kMaxPayloadBytes);
  if (read.IsAbsent()) return {};
  if (read.IsError()) return {std::nullopt, read.error};
  auto parsed = SaveRecordForm<T>::FromLocal(read.bytes);
  if (!parsed.ok()) return {std::nullopt, parsed.error};
  return {std::move(parsed.file), {}};
}

}  // namespace

template <class T>
eng::StorageResult LocalSaveStorage<T>::KeepReplacedFile(eng::DataFolder& folder, const std::string& name) {
  // A file not known to be bad is read again, since it may have changed after the last load. Good
  // bytes become the backup; anything else falls through to the move below. A file already marked
  // unreadable skips this, so the existing backup stays as it was.
  if (!unreadable_) {
    const eng::ReadResult current = folder.ReadAll(name, SaveFileLimits::kMaxPayloadBytes);
    if (current.IsAbsent()) return eng::StorageResult::Success();
    if (current.HasBytes() && SaveRecordForm<T>::FromLocal(current.bytes).ok()) {
      // Without its backup the good file is not replaced.
      const eng::StorageResult kept = folder.WriteAll(name + std::string(kBackupSuffix), current.bytes);
      return kept ? kept : eng::StorageResult::Failure("the backup could not be written: " + kept.error);
    }
    unreadable_ = true;  // damaged since it was read
  }
  std::string kept;
  if (const eng::StorageResult moved = folder.MoveAside(name, kUnreadableSuffix, &kept); !moved)
    return eng::StorageResult::Failure("the unreadable save file could not be kept: " + moved.error);
  // Cleared once the bad file is gone; otherwise the next save would move aside the good file
  // written after this.
  unreadable_ = false;
  if (!kept.empty()) eng::Log::Error("읽을 수 없는 세이브 파일을 " + kept + " 에 보관했습니다");
  return eng::StorageResult::Success();
}

template <class T>
void LocalSaveStorage<T>::ReportLinkedTarget(const eng::DataFolder& folder, const std::string& name) {
  const std::filesystem::path target = folder.WriteTarget(name);
  // Nothing to report when there is no target, when the name is a plain file, or when this target
  // was already named.
  if (target.empty() || target == folder.Path(name) || target == linked_target_) return;
  linked_target_ = target;
  eng::Log::Info("세이브 파일 " + name + " 은 링크이므로 링크가 가리키는 " + target.string() +
                 " 에 저장합니다");
}

template <class T>
eng::StorageResult LocalSaveStorage<T>::Save(const T* record, std::optional<std::string_view> copyName) {
  if (!record) return eng::StorageResult::Failure("no record");
  eng::DataFolder* folder = SingletonWorld().Data();
  if (!folder) return WriteFailed("no data folder");
  const std::string name(PlainName(file_name_));
  if (!eng::DataFolder::IsValidName(name)) return WriteFailed("invalid file name " + file_name_);
  std::string why;
  // Encoding comes before any change on disk, so a record that cannot be encoded leaves the file
  // and its backup untouched.
  const std::optional<std::string> bytes = SaveRecordForm<T>::ToLocal(*record, &why);
  if (!bytes) return WriteFailed(why);
  // Must come before the write, which replaces the only copy of the old file.
  if (const eng::StorageResult kept = KeepReplacedFile(*folder, name); !kept) return WriteFailed(kept.error);
  const eng::StorageResult written = folder->WriteAll(name, *bytes);
  if (!written) return WriteFailed(written.error);
  ReportLinkedTarget(*folder, name);
  if (copyName) {
    // The main file is already written here, so a bad tag or a failed copy is logged but does not
    // change the result.
    if (!IsCopyTag(*copyName)) {
      WriteFailed("invalid copy name");
    } else if (const eng::StorageResult copied =
                   folder->WriteAll(name + "_" + std::string(*copyName), *bytes);
               !copied) {
      WriteFailed(copied.error);
    }
  }
  return written;
}

template <class T>
std::optional<T> LocalSaveStorage<T>::Load() {
  eng::DataFolder* folder = SingletonWorld().Data();
  if (!folder) return std::nullopt;
  const std::string name(PlainName(file_name_));
  if (!eng::DataFolder::IsValidName(name)) {
    eng::Log::Error(std::string(kSaveReadFailed) + "invalid file name " + file_name_);
    return std::nullopt;
  }
  FileRead<T> main = ReadRecord<T>(*folder, name);
  // Set on every read of the file: an absent or good file clears the flag, a failed read raises it
  // for the next save. Falling back to the backup below does not clear it, because the bad file is
  // still in place.
  unreadable_ = !main.error.empty();
  if (main.record) return std::move(main.record);
  if (unreadable_) eng::Log::Error(std::string(kSaveReadFailed) + main.error);

  // A missing file with a backup beside it: the last save moved an unreadable file aside and then failed.
  const std::string backup = name + std::string(kBackupSuffix);
  FileRead<T> kept = ReadRecord<T>(*folder, backup);
  if (kept.record) {
    eng::Log::Warning("세이브 파일 대신 백업 " + backup + " 을 불러옵니다");
    return std::move(kept.record);
  }
  // Three ways to end with nothing: a bad backup, a bad file without a backup, and neither file
  // present, which is a plain first start and logs nothing here.
  if (!kept.error.empty()) {
    eng::Log::Error("백업 " + backup + " 도 읽을 수 없어 새 데이터로 시작합니다 : " + kept.error);
  } else if (unreadable_) {
    eng::Log::Warning("백업이 없어 새 데이터로 시작합니다");
  }
  return std::nullopt;
}

template <class T>
std::optional<T> LocalSaveStorage<T>::Peek() const {
  const eng::DataFolder* folder = SingletonWorld().Data();
  const std::string name(PlainName(file_name_));
  if (!folder || !eng::DataFolder::IsValidName(name)) return std::nullopt;
  // Same order as Load, but the read error is dropped and unreadable_ is not touched, so a peek
  // cannot make the next save move a file.
  if (FileRead<T> main = ReadRecord<T>(*folder, name); main.record) return std::move(main.record);
  return ReadRecord<T>(*folder, name + std::string(kBackupSuffix)).record;
}

// The member bodies are defined in this source file, so each record type in use has to be
// instantiated here.
template class LocalSaveStorage<JSaveFile>;

}  // namespace game
