#pragma once
// An advisory lock on a data folder, held while the object lives: a second holder, in this process or
// another, is refused until the first lets go. The lock is the file kLockFile in the folder, locked
// with flock(2); the file stays, only the lock goes (also when the process ends in any way).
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
  bool IsHeld() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace eng
