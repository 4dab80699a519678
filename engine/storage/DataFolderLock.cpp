#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace eng {

StorageResult DataFolderLock::Acquire(const std::filesystem::path& folder) {
  Release();
  const std::filesystem::path path = folder / std::string(kLockFile);
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return StorageResult::Failure("cannot open the lock file \"" + path.string() +
                                  "\": " + std::system_category().message(errno));
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      return StorageResult::Failure("the data folder \"" + folder.string() + "\" is in use by another run");
    return StorageResult::Failure("cannot lock \"" + path.string() +
                                  "\": " + std::system_category().message(err));
  }
  fd_ = fd;
  return StorageResult::Success();
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor lets go of the lock
  fd_ = -1;
}

}  // namespace eng
