#pragma once
// An advisory lock on a data folder, held while the object lives: a second holder, in this process or
// another, is refused until the first lets go. Two locks are taken with flock(2): one on the folder
// itself, which no removal of a file inside it can undo, and one on its file kLockFile, which other
// programs can take too (flock(1)); the file stays, only the locks go (also when the process ends in
// any way). A file system that cannot lock a folder leaves only the file's lock.
#include <filesystem>
#include <string_view>

#include "engine/storage/DataFolder.h"

namespace eng {

class DataFolderLock {
 public:
  static constexpr std::string_view kLockFile = "run.lock";

  DataFolderLock() = default;
  ~DataFolderLock() { Release(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock without waiting; when another holds it, or the file cannot be opened, says why.
  StorageResult Acquire(const std::filesystem::path& folder);
  // Whether the lock still holds what is at the folder's path: a lock file removed or replaced since
  // is made and locked again, and so is a folder made anew under the path; fails (saying why) when
  // another holds what is there now.
  StorageResult Confirm();
  bool IsHeld() const { return file_fd_ >= 0; }
  void Release();

 private:
  StorageResult LockFolder();
  StorageResult LockFile();

  std::filesystem::path folder_;
  int folder_fd_ = -1;  // the folder, locked; -1 where its file system cannot lock a folder
  int file_fd_ = -1;    // kLockFile in it, locked
};

}  // namespace eng
