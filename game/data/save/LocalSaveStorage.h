#pragma once
// The record in a file of the app's data folder, in its binary form. Writes are atomic (a temporary
// in the same folder, flushed, then renamed over the file), so a failed write leaves the old file
// whole. A file that is missing or empty is no record.
//
// A player's file is never lost to a file the game could not read. Each save first keeps the file it
// replaces: a good one becomes the backup (name + ".bak", written atomically too), and one that failed
// its last read (damaged, foreign, too large, not a regular file, or a read error) is moved aside to
// name + ".unreadable-N" under the first free N, with one error line naming it. A save is not written
// when the backup or that move fails. A failed read of the file falls back to the backup before giving no
// record, logged either way.
//
// A file that is a symbolic link stays one: the record is read through it and each save replaces the
// file it leads to (atomically, from beside that file), which the first such save of a storage names
// in one line. The backup is still name + ".bak" in the data folder, holding what the linked file
// held; an unreadable linked file is moved aside beside itself, so the link then leads to the new save.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/DataFolder.h"

namespace game {

template <class T>
class LocalSaveStorage {
 public:
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kUnreadableSuffix = ".unreadable-";

  // The name as the save system gives it ("/LocalPlayerData.dat"): a leading separator, then a plain
  // file name.
  explicit LocalSaveStorage(std::string fileName) : file_name_(std::move(fileName)) {}

  const std::string& fileName() const { return file_name_; }

  // Writes the record; with a copy name ([A-Za-z0-9_-]+), once more to the file name + "_" + copy
  // name. The result is the main file's: a missing record writes nothing and fails without a log; any
  // other failure logs "세이브 파일 저장 실패 : " and the reason (never the record's texts). A failed
  // copy is logged the same way.
  eng::StorageResult Save(const T* record, std::optional<std::string_view> copyName = std::nullopt);
  // The record in the file, else the one in the backup when the file could not be read, else nothing.
  std::optional<T> Load();
  // What Load would give, read without a log and without changing what the next save does.
  std::optional<T> Peek() const;

 private:
  eng::StorageResult KeepReplacedFile(eng::DataFolder& folder, const std::string& name);
  // Names the file a save went to when the name is a link to it, once for each file it leads to.
  void ReportLinkedTarget(const eng::DataFolder& folder, const std::string& name);

  std::string file_name_;
  // The file failed its last read: it is moved aside before anything is written over it.
  bool unreadable_ = false;
  std::filesystem::path linked_target_;  // the last file a link led a save to
};

}  // namespace game
