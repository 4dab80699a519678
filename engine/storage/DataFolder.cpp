#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/storage/DataFolderLock.h"

namespace eng {
namespace {

std::string ErrnoText(int err) { return std::system_category().message(err); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string InvalidName(std::string_view name) {
  return "invalid data file name " + Quoted(name) + ": only A-Z a-z 0-9 _ . - are allowed";
}

std::string Failed(std::string_view what, const std::filesystem::path& path, int err) {
  return std::string(what) + " " + Quoted(path.string()) + ": " + ErrnoText(err);
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Closes on every path out of a scope; Release() lets the caller check close() itself.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Writes everything or returns the errno of the failing call.
int WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

void RemoveQuietly(const std::filesystem::path& path) { ::unlink(path.c_str()); }

// Clears the way for a new file: a file, a link (never what it points at) or an empty folder.
void RemoveWhateverIsAt(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno == EISDIR) ::rmdir(path.c_str());
}

// Where the chain of symbolic links at `path` ends (the path itself when it is no link, also when
// nothing is there); 0, or the errno of a link that cannot be read or of a loop.
int FollowLinks(const std::filesystem::path& path, std::filesystem::path* target) {
  constexpr int kMaxLinks = 40;  // the system's own limit for a path
  std::filesystem::path at = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      *target = at;  // a link to a file still to be made
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      *target = at;
      return 0;
    }
    char text[PATH_MAX];
    const ssize_t n = ::readlink(at.c_str(), text, sizeof text);
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == sizeof text) return ENAMETOOLONG;
    const std::filesystem::path link(std::string(text, static_cast<std::size_t>(n)));
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  return ELOOP;
}

// Makes a completed rename durable; some file systems refuse fsync on a directory, which is harmless.
void SyncDirectory(const std::filesystem::path& dir) {
  FileDescriptor fd(OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

const char* WriteStageName(WriteStage stage) {
  switch (stage) {
    case WriteStage::OpenTemp:
      return "open";
    case WriteStage::WriteTemp:
      return "write";
    case WriteStage::SyncTemp:
      return "sync";
    case WriteStage::Rename:
      return "rename";
  }
  return "?";
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
}

StorageResult DataFolder::CheckUsable() {
  try {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    struct stat st {};
    if (::stat(root_.c_str(), &st) != 0)
      return StorageResult::Failure(Failed("cannot create the folder", root_, ec ? ec.value() : errno));
    if (!S_ISDIR(st.st_mode)) return StorageResult::Failure("not a folder: " + Quoted(root_.string()));
    // WriteAll's own steps: a temporary is created, written, synced and renamed.
    const std::string probe = "write-check-" + std::to_string(::getpid());  // two checks never share it
    if (StorageResult written = WriteAll(probe, "delvarin"); !written) return written;
    return Delete(probe);
  } catch (const std::exception& e) {
    return StorageResult::Failure("cannot use the folder " + Quoted(root_.string()) + ": " + e.what());
  }
}

bool DataFolder::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::filesystem::path DataFolder::Path(std::string_view name) const {
  if (!IsValidName(name)) return {};
  try {
    return root_ / std::string(name);
  } catch (const std::exception&) {
    return {};
  }
}

bool DataFolder::HasFile(std::string_view name) const {
  const std::filesystem::path path = Path(name);
  if (path.empty()) return false;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DataFolder::Exists(std::string_view name) const {
  const std::filesystem::path path = Path(name);
  if (path.empty()) return false;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

ReadResult DataFolder::ReadAll(std::string_view name, std::size_t max_bytes) const {
  ReadResult result;
  const auto fail = [&result](std::string description) {
    result.kind = ReadResult::Kind::Error;
    result.bytes.clear();
    result.error = std::move(description);
    return result;
  };
  if (!IsValidName(name)) return fail(InvalidName(name));
  try {
    const std::filesystem::path path = Path(name);
    // Non-blocking, so that a FIFO or a device under the name cannot hold the open; its kind is checked
    // before anything is read.
    if (const int err = fault_hook_ ? fault_hook_->BeforeRead(name) : 0)
      return fail(Failed("cannot open", path, err));
    FileDescriptor fd(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
      if (errno == ENOENT) return result;
      return fail(Failed("cannot open", path, errno));
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return fail(Failed("cannot inspect", path, errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file: " + Quoted(path.string()));
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
      return fail(Failed("cannot inspect", path, errno));
    const auto size = static_cast<std::size_t>(st.st_size);
    const auto too_large = [&](std::size_t n) {
      return fail(Quoted(path.string()) + " has " + std::to_string(n) + " bytes, over the limit of " +
                  std::to_string(max_bytes));
    };
    if (size > max_bytes) return too_large(size);
    // Read to the end rather than trusting the size, but never past the cap: the file may be growing.
    result.bytes.reserve(size);
    char chunk[64 * 1024];
    while (true) {
      const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail(Failed("cannot read", path, errno));
      }
      if (n == 0) break;
      const auto count = static_cast<std::size_t>(n);
      if (count > max_bytes - result.bytes.size()) return too_large(result.bytes.size() + count);
      result.bytes.append(chunk, count);
    }
    result.kind = result.bytes.empty() ? ReadResult::Kind::Absent : ReadResult::Kind::Bytes;
    return result;
  } catch (const std::exception& e) {
    return fail("cannot read " + Quoted(name) + ": " + e.what());
  }
}

std::filesystem::path DataFolder::WriteTarget(std::string_view name) const {
  const std::filesystem::path path = Path(name);
  if (path.empty()) return {};
  std::filesystem::path target;
  try {
    if (FollowLinks(path, &target) != 0) return {};
  } catch (const std::exception&) {
    return {};
  }
  return target;
}

StorageResult DataFolder::WriteAll(std::string_view name, std::string_view bytes) {
  if (!IsValidName(name)) return StorageResult::Failure(InvalidName(name));
  std::filesystem::path temp;
  const auto fail = [&temp](std::string description) {
    if (!temp.empty()) RemoveQuietly(temp);
    return StorageResult::Failure(std::move(description));
  };
  try {
    const std::filesystem::path path = Path(name);
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);  // the folder may have been removed since construction
    if (lock_)
      if (StorageResult held = lock_->Confirm(); !held) return held;

    // A player's link keeps leading to the file it names: that file is replaced, from beside it.
    std::filesystem::path target;
    if (const int err = FollowLinks(path, &target)) return fail(Failed("cannot follow the link", path, err));
    mode_t mode = 0644;
    if (target != path) {
      struct stat st {};
      if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
          return fail(Quoted(path.string()) + " links to " + Quoted(target.string()) +
                      ", not a regular file");
        mode = st.st_mode & 07777;
      }
    }
    const std::filesystem::path folder = target.parent_path();
    const std::filesystem::path temp_path = folder / (target.filename().string() + std::string(kTempSuffix));

    // Made new, never opened through whatever stood there: a link at the temporary's name is removed,
    // not followed, and one made again meanwhile makes the open fail.
    RemoveWhateverIsAt(temp_path);
    if (const int err = WriteFault(WriteStage::OpenTemp, name))
      return fail(Failed("cannot create", temp_path, err));
    FileDescriptor fd(
        OpenRetrying(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return fail(Failed("cannot create", temp_path, errno));
    temp = temp_path;                            // ours from here on, removed on any failure
    if (mode != 0644) ::fchmod(fd.Get(), mode);  // the replaced file's permissions

    if (const int err = WriteFault(WriteStage::WriteTemp, name)) {
      WriteFully(fd.Get(), bytes.substr(0, bytes.size() / 2));  // a failure part way
      return fail(Failed("cannot write", temp, err));
    }
    if (const int err = WriteFully(fd.Get(), bytes)) return fail(Failed("cannot write", temp, err));

    if (const int err = WriteFault(WriteStage::SyncTemp, name)) return fail(Failed("cannot sync", temp, err));
    if (::fsync(fd.Get()) != 0) return fail(Failed("cannot sync", temp, errno));
    if (::close(fd.Release()) != 0) return fail(Failed("cannot close", temp, errno));

    if (const int err = WriteFault(WriteStage::Rename, name))
      return fail(Failed("cannot replace", target, err));
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(Failed("cannot replace", target, errno));
    SyncDirectory(folder);
    return StorageResult::Success();
  } catch (const std::exception& e) {
    return fail("cannot write " + Quoted(name) + ": " + e.what());
  }
}

StorageResult DataFolder::CreateEmpty(std::string_view name) { return WriteAll(name, {}); }

StorageResult DataFolder::MoveAside(std::string_view name, std::string_view suffix, std::string* kept) {
  if (kept) kept->clear();
  if (!IsValidName(name)) return StorageResult::Failure(InvalidName(name));
  try {
    std::filesystem::path path = Path(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return StorageResult::Success();
      return StorageResult::Failure(Failed("cannot inspect", path, errno));
    }
    // A link to a regular file stays for the next write: the file it leads to is moved in its own
    // folder. Any other link is moved itself, so nothing outside the folder is renamed but a file.
    bool through_link = false;
    if (S_ISLNK(st.st_mode)) {
      std::filesystem::path target;
      struct stat target_st {};
      if (FollowLinks(path, &target) == 0 && ::stat(target.c_str(), &target_st) == 0 &&
          S_ISREG(target_st.st_mode)) {
        path = target;
        through_link = true;
      }
    }
    const std::filesystem::path folder = path.parent_path();
    constexpr int kMaxTries = 100000;
    for (int n = 1; n <= kMaxTries; ++n) {
      const std::string target_name = path.filename().string() + std::string(suffix) + std::to_string(n);
      if (!through_link && !IsValidName(target_name)) return StorageResult::Failure(InvalidName(target_name));
      const std::filesystem::path target = folder / target_name;
      int result = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
      if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // No exclusive rename on this file system: the checked name is free unless another process
        // races for it, which the run's folder lock rules out.
        struct stat taken {};
        if (::lstat(target.c_str(), &taken) == 0) {
          errno = EEXIST;
        } else {
          result = ::rename(path.c_str(), target.c_str());
        }
      }
      if (result == 0) {
        SyncDirectory(folder);
        if (kept) *kept = through_link ? target.string() : target_name;
        return StorageResult::Success();
      }
      if (errno != EEXIST) return StorageResult::Failure(Failed("cannot move aside", path, errno));
    }
    return StorageResult::Failure("cannot move aside " + Quoted(path.string()) + ": every name is taken");
  } catch (const std::exception& e) {
    return StorageResult::Failure("cannot move aside " + Quoted(name) + ": " + e.what());
  }
}

StorageResult DataFolder::Delete(std::string_view name) {
  if (!IsValidName(name)) return StorageResult::Failure(InvalidName(name));
  try {
    const std::filesystem::path path = Path(name);
    const std::filesystem::path temp = root_ / (std::string(name) + std::string(kTempSuffix));
    RemoveQuietly(temp);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      return StorageResult::Failure(Failed("cannot delete", path, errno));
    return StorageResult::Success();
  } catch (const std::exception& e) {
    return StorageResult::Failure("cannot delete " + Quoted(name) + ": " + e.what());
  }
}

}  // namespace eng
