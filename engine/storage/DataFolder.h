#pragma once
// The app's data folder: whole files under plain names, written atomically. Nothing here throws; every
// operation reports success or a description of what failed, for the caller to log. Linux only; main
// thread only.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class DataFolderLock;

// Success, or the description of a failure.
struct StorageResult {
  bool ok = true;
  std::string error;  // empty on success

  static StorageResult Success() { return {}; }
  static StorageResult Failure(std::string description) { return {false, std::move(description)}; }
  explicit operator bool() const { return ok; }
};

// What a read found: no file (or an empty one), the file's bytes, or a failure.
struct ReadResult {
  enum class Kind { Absent, Bytes, Error };
  Kind kind = Kind::Absent;
  std::string bytes;  // set for Bytes
  std::string error;  // set for Error

  bool IsAbsent() const { return kind == Kind::Absent; }
  bool HasBytes() const { return kind == Kind::Bytes; }
  bool IsError() const { return kind == Kind::Error; }
};

// The steps of WriteAll, in order; a fault hook may make any of them fail.
enum class WriteStage {
  OpenTemp,   // create the temporary file
  WriteTemp,  // write the bytes (a fault here leaves half of them written)
  SyncTemp,   // flush the temporary to the device
  Rename,     // put the temporary in place of the target
};

const char* WriteStageName(WriteStage stage);

// Makes a folder's system calls fail on purpose, as if the system had refused them. Installed by the
// test library's StorageFaults; the folder works normally without one.
class StorageFaultHook {
 public:
  virtual ~StorageFaultHook() = default;
  // 0 lets the stage run; an errno value makes it fail with that error.
  virtual int BeforeWrite(WriteStage stage, std::string_view name) = 0;
  // 0 lets the read run; an errno value makes opening the file fail with that error.
  virtual int BeforeRead(std::string_view name) = 0;
};

class DataFolder {
 public:
  // Longest accepted name; leaves room for the temporary's suffix within the file system's limit.
  static constexpr std::size_t kMaxNameLength = 250;
  // Suffix of WriteAll's temporary. '~' is outside the name alphabet, so no valid name can collide with
  // a temporary, and a leftover temporary is never seen by Exists or ReadAll.
  static constexpr std::string_view kTempSuffix = ".tmp~";

  // Creates the directory (and its parents) when missing; a failure there shows up in later operations.
  explicit DataFolder(std::filesystem::path root);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Whether the folder can serve a run: it exists or can be created, is a directory, and a file can be
  // written, renamed and removed in it (a probe file that is gone afterwards). Else why not.
  StorageResult CheckUsable();

  // [A-Za-z0-9_.-]+, at most kMaxNameLength characters, neither "." nor "..".
  static bool IsValidName(std::string_view name);

  const std::filesystem::path& Root() const { return root_; }
  // Root() / name for diagnostics; empty for an invalid name.
  std::filesystem::path Path(std::string_view name) const;

  // True for a regular file with at least one byte: an empty file counts as absent.
  bool Exists(std::string_view name) const;
  // A file of that name is there, empty or not (for files whose presence is the data).
  bool HasFile(std::string_view name) const;
  // A file larger than max_bytes is an error and is not read; so is anything but a regular file (a
  // directory, a FIFO, a device), which is recognised without blocking.
  ReadResult ReadAll(std::string_view name, std::size_t max_bytes) const;
  // Atomic: the bytes go to name + kTempSuffix, are synced, then renamed over the target. On any failure
  // the previous file is left as it was and the temporary is removed. Whatever stands at the
  // temporary's name (a leftover of a crash, a symbolic link) is removed first and the temporary is
  // made new, so nothing it pointed at is ever written. A name that is a symbolic link keeps its
  // link: the bytes replace the file the link leads to, through a temporary beside that file (see
  // WriteTarget); a link to anything but a regular file is refused.
  StorageResult WriteAll(std::string_view name, std::string_view bytes);
  // The file a write of the name replaces: Path(name), or where the chain of symbolic links at it ends
  // (a relative link is read from its own folder). Empty for an invalid name, a loop of links or a
  // link that cannot be read.
  std::filesystem::path WriteTarget(std::string_view name) const;
  // Makes the file exist with zero bytes, creating it or truncating it (atomically, like WriteAll).
  // It then reads as absent.
  StorageResult CreateEmpty(std::string_view name);
  // Moves whatever is under the name (a file of any kind) to the first free name of name + suffix + "1",
  // "2", ... and gives that name in `kept`; nothing is ever replaced. Nothing there is success with an
  // empty `kept`. The suffix must keep the name plain. A symbolic link to a regular file keeps its
  // link: the file it leads to is moved aside in its own folder instead, and `kept` is that file's new
  // path.
  StorageResult MoveAside(std::string_view name, std::string_view suffix, std::string* kept);
  // Removes the file and any leftover temporary of it; an absent file is not an error.
  StorageResult Delete(std::string_view name);

  // Asked before every later read and before each stage of every later WriteAll; null removes it. The
  // hook must outlive its installation.
  void SetFaultHook(StorageFaultHook* hook) { fault_hook_ = hook; }
  // The run's lock on this folder, confirmed before every later write: a write the lock cannot be
  // confirmed for (another run holds the folder now) fails with the lock's reason. Null removes it;
  // the lock must outlive its installation.
  void KeepLocked(DataFolderLock* lock) { lock_ = lock; }

 private:
  int WriteFault(WriteStage stage, std::string_view name) const {
    return fault_hook_ ? fault_hook_->BeforeWrite(stage, name) : 0;
  }

  std::filesystem::path root_;
  StorageFaultHook* fault_hook_ = nullptr;
  DataFolderLock* lock_ = nullptr;
};

}  // namespace eng
