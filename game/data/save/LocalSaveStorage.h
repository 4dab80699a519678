#pragma once
// The record in a file of the app's data folder, in its binary form. Writes are atomic (a temporary
// in the same folder, flushed, then renamed over the file), so a failed write leaves the old file
// whole. A file that is missing or empty is no record; one that cannot be read is logged and is no
// record either, and the file is left as it is.
#include <optional>
#include <string>
#include <string_view>

namespace game {

template <class T>
class LocalSaveStorage {
 public:
  // The name as the save system gives it ("/LocalPlayerData.dat"): a leading separator, then a plain
  // file name.
  explicit LocalSaveStorage(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& fileName() const { return fileName_; }

  // Writes the record; with a copy name ([A-Za-z0-9_-]+), once more to the file name + "_" + copy
  // name. A missing record writes nothing. Failures log "세이브 파일 저장 실패".
  void Save(const T* record, std::optional<std::string_view> copyName = std::nullopt) const;
  // The record in the file, or nothing.
  std::optional<T> Load() const;

 private:
  std::string fileName_;
};

}  // namespace game
