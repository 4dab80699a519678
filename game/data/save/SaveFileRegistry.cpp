#include "game/data/save/SaveFileRegistry.h"

#include <cassert>
#include <vector>

#include "engine/core/Contained.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/Utf8.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/save/SaveFileForms.h"

namespace game {

namespace {

constexpr const char* kNewerVersionText =
    "현재 버전에서는\n상위 버전의 데이터를 이용할 수 없습니다\n게임을 업데이트 해주세요";

// An optional '-' and decimal digits only, within 32 bits.
std::optional<int32_t> ParseKey(const std::string& text) {
  if (text.empty() || text.size() > 11) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!(c >= '0' && c <= '9') && !(i == 0 && c == '-' && text.size() > 1)) return std::nullopt;
  }
  return eng::ParseInt32(text);
}

// Runs an owner's step; a failure is logged with the owner's text and reported.
template <class Fn>
bool Guarded(const ISaveFile& owner, const char* step, Fn&& fn) {
  return eng::Contained(std::forward<Fn>(fn), [&](const eng::ContainedFailure& failure) {
    const std::string head = std::string(step) + " 실패 : " + owner.ToString();
    eng::Log::Error(failure.standard ? head + " : " + std::string(failure.text) : head);
  });
}

}  // namespace

std::vector<std::string> SaveFileRegistry::OwnerNames() const {
  std::vector<std::string> names;
  for (const Owner& owner : owners_)
    if (const ISaveFile* file = owner.Get()) names.push_back(file->ToString());
  return names;
}

bool SaveFileRegistry::IsRegistered(const ISaveFile* owner) const {
  for (const Owner& o : owners_)
    if (o == owner) return true;
  return false;
}

void SaveFileRegistry::Register(ISaveFile* owner) {
  if (!owner) {
    eng::Log::Error("ISaveFileUser Null");
    return;
  }
  if (IsRegistered(owner)) {
    eng::Log::Error("이미 등록된 ISaveFile입니다 " + owner->ToString());
    return;
  }
  // Owners register during start-up; one registered after the record was applied misses that load.
  assert(!save_file_ && "ISaveFile registered after the save record was applied");
  if (save_file_) eng::Log::Error("세이브 데이터 적용 후 등록된 ISaveFile입니다 " + owner->ToString());
  owners_.emplace_back(owner);
}

std::string SaveFileRegistry::GetText(int32_t key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? std::string() : it->second;
}

void SaveFileRegistry::SetText(int32_t key, const std::string& text) {
  if (capturing_) written_.insert(key);
  if (text.empty()) {
    texts_.erase(key);
  } else {
    texts_[key] = text;
  }
}

std::vector<std::string> SaveFileRegistry::ToPairList() const {
  std::vector<std::string> list;
  list.reserve(texts_.size() * 2);
  for (const auto& [key, text] : texts_) {
    list.push_back(std::to_string(key));
    list.push_back(text);
  }
  return list;
}

void SaveFileRegistry::FromPairList(std::span<const std::string> list) {
  texts_.clear();
  for (size_t i = 0; i < list.size(); i += 2) {
    if (i + 1 >= list.size()) {
      eng::Log::Error("세이브 데이터의 마지막 키에 텍스트가 없습니다 (위치 " + std::to_string(i) + ")");
      break;
    }
    const std::optional<int32_t> key = ParseKey(list[i]);
    if (!key) {
      eng::Log::Error("세이브 데이터의 키를 읽을 수 없습니다 (위치 " + std::to_string(i) + ")");
      continue;
    }
    const std::string& text = list[i + 1];
    if (text.empty()) continue;  // a key is present only with a text
    // A text never has more UTF-16 units than bytes: only a long one needs counting.
    if (text.size() > kMaxTextLength && eng::utf8::Utf16Length(text) > kMaxTextLength) {
      eng::Log::Error("세이브 데이터의 텍스트가 너무 깁니다 : " + std::to_string(*key));
      continue;
    }
    if (!texts_.emplace(*key, text).second)
      eng::Log::Error("중복된 세이브 데이터 키 : " + std::to_string(*key));
  }
}

void SaveFileRegistry::CaptureSaveFile() {
  if (!save_file_) {
    eng::Log::Error("적용된 세이브 파일이 없어 저장할 수 없습니다");
    return;
  }
  JSaveFile& file = *save_file_;
  if (JTimeManager* time = JTimeManager::Instance()) time->SaveData(file);
  file.version = GameConfig::Get().dataVersion;
  file.clientID = GameConfig::ClientId();
  file.deviceID = GameConfig::DeviceId();
  written_.clear();
  capturing_ = true;
  for (const Owner& o : owners_) {
    ISaveFile* owner = o.Get();
    if (!owner) continue;
    Guarded(*owner, "SaveData", [&] { owner->SaveData(); });
  }
  capturing_ = false;
  file.userData = ToPairList();
  MakeRoom(file);
}

namespace {

// At least the binary form's size: every entry's record, text and length within 10 bytes, plus the
// fixed parts. The writer never writes more.
size_t SizeBound(const JSaveFile& file) {
  size_t bound =
      1024 + file.saveTime.size() + file.resetTime.size() + file.clientID.size() + file.deviceID.size();
  for (const std::string& entry : file.userData) bound += entry.size() + 10;
  return bound;
}

}  // namespace

void SaveFileRegistry::MakeRoom(JSaveFile& file) {
  if (file.userData.size() <= SaveFileLimits::kMaxUserDataEntries &&
      SizeBound(file) <= SaveFileLimits::kMaxPayloadBytes)
    return;
  // Over a cap only with what was carried from the applied record: keys the owners did not write in this
  // capture go, highest first, until the record fits. What the owners wrote is always kept.
  std::vector<int32_t> carried;
  for (const auto& [key, text] : texts_)
    if (!written_.count(key)) carried.push_back(key);
  size_t dropped = 0;
  // Leaves out carried keys, highest first, at least `keys_wanted` of them and until their entries
  // held at least `bytes_wanted` bytes of the binary form.
  auto drop = [&](size_t keys_wanted, size_t bytes_wanted) {
    size_t bytes = 0;
    for (size_t keys = 0; !carried.empty() && (keys < keys_wanted || bytes < bytes_wanted); ++keys) {
      const auto it = texts_.find(carried.back());
      bytes += std::to_string(it->first).size() + it->second.size() + 20;
      texts_.erase(it);
      carried.pop_back();
      ++dropped;
    }
    file.userData = ToPairList();
  };
  if (file.userData.size() > SaveFileLimits::kMaxUserDataEntries)
    drop((file.userData.size() - SaveFileLimits::kMaxUserDataEntries + 1) / 2, 0);
  // A text shared with a kept entry frees less than its length: measure again until the bytes fit.
  for (size_t size = SaveFileBinary::WrittenSize(file);
       size > SaveFileLimits::kMaxPayloadBytes && !carried.empty(); size = SaveFileBinary::WrittenSize(file))
    drop(1, size - SaveFileLimits::kMaxPayloadBytes);
  if (dropped > 0)
    eng::Log::Error(eng::Format("세이브 데이터가 한도를 넘어 저장하지 않은 키 {0}개를 뺍니다", dropped));
}

std::shared_ptr<JSaveFile> SaveFileRegistry::GetSaveFile() {
  if (record_refused_) {
    eng::Log::Error("상위 버전의 데이터가 있어 저장하지 않습니다");
    return nullptr;
  }
  if (!save_file_) {
    eng::Log::Error("적용된 세이브 파일이 없어 저장할 수 없습니다");
    return nullptr;
  }
  CaptureSaveFile();
  return save_file_;
}

void SaveFileRegistry::LoadOwner(const Owner& o) {
  ISaveFile* owner = o.Get();
  if (!owner) return;
  if (Guarded(*owner, "LoadData", [&] { owner->LoadData(); })) return;
  // A failed load must not leave the owner half-loaded: it reads an empty map and takes its defaults.
  std::map<int32_t, std::string> kept;
  kept.swap(texts_);
  Guarded(*owner, "LoadData", [&] { owner->LoadData(); });
  texts_.swap(kept);
}

void SaveFileRegistry::RequestRefresh(const eng::Action& refresh) {
  if (!applying_ || flushing_) {
    detail::CallContained(refresh);
    return;
  }
  if (refresh.HasIdentity())
    std::erase_if(refreshes_, [&](const eng::Action& held) { return held.SameAs(refresh); });
  refreshes_.push_back(refresh);
}

void SaveFileRegistry::RequestRefreshInGame(const eng::Action& refresh) {
  Of(SingletonWorld()).RequestRefresh(refresh);
}

void SaveFileRegistry::ApplySaveFile(std::shared_ptr<JSaveFile> record) {
  if (!record) {
    eng::Log::Error("적용할 세이브 파일이 없습니다");
    return;
  }
  GameConfig& config = GameConfig::Get();
  if (config.dataVersion < record->version) {
    config.saveBlocked = true;
    record_refused_ = true;
    eng::Log::Warning(eng::Format("상위 버전의 세이브 데이터를 거부합니다 : 데이터 버전 {0}, 게임 버전 {1}",
                                  record->version, config.dataVersion));
    JCore_UI::ShowBlock(kNewerVersionText);
    return;
  }
  save_file_ = std::move(record);
  record_refused_ = false;
  FromPairList(save_file_->userData);
  {
    struct Applying {
      bool& flag;
      explicit Applying(bool& f) : flag(f) { flag = true; }
      ~Applying() { flag = false; }
    } applying{applying_};
    for (size_t i = 0; i < owners_.size(); ++i) {
      const Owner owner = owners_[i];  // a copy: the list may grow under the call
      LoadOwner(owner);
    }
    std::vector<eng::Action> refreshes;
    refreshes.swap(refreshes_);
    flushing_ = true;
    for (const eng::Action& refresh : refreshes) detail::CallContained(refresh);
    flushing_ = false;
    if (JTimeManager* time = JTimeManager::Instance()) time->LoadData(*save_file_);
  }
  config.dataLoaded = true;
  OnLoaded.Invoke();
}

}  // namespace game
