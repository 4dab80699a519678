#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace eng {
namespace {

std::string ErrnoText(int err) { return std::system_category().message(err); }

// An open descriptor with its exclusive lock taken, or what failed: the open or the lock.
struct Locked {
  int fd = -1;
  int err = 0;
  bool opened = false;  // the failure was the lock's
};

Locked OpenAndLock(const std::filesystem::path& path, int flags) {
  Locked result;
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    result.err = errno;
    return result;
  }
  result.opened = true;
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    result.err = errno;
    ::close(fd);
    return result;
  }
  result.fd = fd;
  return result;
}

// The descriptor's file is the one at the path now (not removed, not replaced).
bool IsAtPath(int fd, const std::filesystem::path& path) {
  struct stat held {};
  struct stat there {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
         held.st_ino == there.st_ino;
}

void Replace(int* fd, int by) {
  if (*fd >= 0) ::close(*fd);  // closing the only descriptor lets go of its lock
  *fd = by;
}

}  // namespace

StorageResult DataFolderLock::Acquire(const std::filesystem::path& folder) {
  Release();
  folder_ = folder;
  StorageResult locked = LockFolder();
  if (locked) locked = LockFile();
  if (!locked) Release();
  return locked;
}

StorageResult DataFolderLock::LockFolder() {
  const Locked folder = OpenAndLock(folder_, O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
  if (folder.fd < 0 && folder.err == EWOULDBLOCK)
    return StorageResult::Failure("the data folder \"" + folder_.string() + "\" is in use by another run");
  if (folder.fd < 0 && !folder.opened && (folder.err == ENOENT || folder.err == ENOTDIR))
    return StorageResult::Failure("cannot open the data folder \"" + folder_.string() +
                                  "\": " + ErrnoText(folder.err));
  // Without a lock on the folder (unreadable, or on a file system that cannot lock a folder) the file's
  // lock decides alone.
  Replace(&folder_fd_, folder.fd);
  return StorageResult::Success();
}

StorageResult DataFolderLock::LockFile() {
  const std::filesystem::path path = folder_ / std::string(kLockFile);
  // A file removed or replaced between the open and the lock is not the one at the path: take that one.
  constexpr int kTries = 8;
  for (int i = 0; i < kTries; ++i) {
    const Locked file = OpenAndLock(path, O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
      if (!file.opened)
        return StorageResult::Failure("cannot open the lock file \"" + path.string() +
                                      "\": " + ErrnoText(file.err));
      if (file.err == EWOULDBLOCK)
        return StorageResult::Failure("the data folder \"" + folder_.string() +
                                      "\" is in use by another run");
      return StorageResult::Failure("cannot lock \"" + path.string() + "\": " + ErrnoText(file.err));
    }
    if (IsAtPath(file.fd, path)) {
      Replace(&file_fd_, file.fd);
      return StorageResult::Success();
    }
    ::close(file.fd);
  }
  return StorageResult::Failure("cannot lock \"" + path.string() + "\": it is replaced again and again");
}

StorageResult DataFolderLock::Confirm() {
  if (!IsHeld()) return StorageResult::Failure("the data folder's lock is not held");
  if (folder_fd_ >= 0 && !IsAtPath(folder_fd_, folder_)) {
    // The folder was made anew: its lock file is not ours either.
    if (StorageResult locked = LockFolder(); !locked) return locked;
    return LockFile();
  }
  if (!IsAtPath(file_fd_, folder_ / std::string(kLockFile))) return LockFile();
  return StorageResult::Success();
}

void DataFolderLock::Release() {
  Replace(&folder_fd_, -1);
  Replace(&file_fd_, -1);
}

}  // namespace eng
