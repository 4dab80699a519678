#include "game/data/save/LocalSaveStorage.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/data/save/SaveRecordForm.h"

namespace game {

namespace {

// The data folder's name for the storage's file name: without the leading separator.
std::string_view PlainName(std::string_view file_name) {
  if (!file_name.empty() && file_name.front() == '/') file_name.remove_prefix(1);
  return file_name;
}

bool IsCopyTag(std::string_view tag) {
  if (tag.empty()) return false;
  for (char c : tag) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool WriteFile(eng::DataFolder* folder, const std::string& name, const std::string& bytes) {
  if (!folder || !eng::DataFolder::IsValidName(name)) return false;
  return static_cast<bool>(folder->WriteAll(name, bytes));
}

}  // namespace

template <class T>
void LocalSaveStorage<T>::Save(const T* record, std::optional<std::string_view> copyName) const {
  if (!record) return;
  eng::DataFolder* folder = eng::World::Current().Data();
  const std::optional<std::string> bytes = SaveRecordForm<T>::ToLocal(*record);
  const std::string name(PlainName(fileName_));
  if (!bytes || !WriteFile(folder, name, *bytes)) eng::Log::Error(kSaveWriteFailed);
  if (!copyName) return;
  if (!bytes || !IsCopyTag(*copyName) || !WriteFile(folder, name + "_" + std::string(*copyName), *bytes))
    eng::Log::Error(kSaveWriteFailed);
}

template <class T>
std::optional<T> LocalSaveStorage<T>::Load() const {
  eng::DataFolder* folder = eng::World::Current().Data();
  if (!folder) return std::nullopt;
  const std::string name(PlainName(fileName_));
  if (!eng::DataFolder::IsValidName(name)) {
    eng::Log::Error(std::string(kSaveReadFailed) + "invalid file name " + fileName_);
    return std::nullopt;
  }
  const eng::ReadResult read = folder->ReadAll(name, SaveFileLimits::kMaxPayloadBytes);
  if (read.IsAbsent()) return std::nullopt;
  if (read.IsError()) {
    eng::Log::Error(std::string(kSaveReadFailed) + read.error);
    return std::nullopt;
  }
  auto parsed = SaveRecordForm<T>::FromLocal(read.bytes);
  if (!parsed.ok()) {
    eng::Log::Error(std::string(kSaveReadFailed) + parsed.error);
    return std::nullopt;
  }
  return std::move(parsed.file);
}

template class LocalSaveStorage<JSaveFile>;

}  // namespace game
