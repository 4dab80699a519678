#pragma once
// How the save storages turn their record type into stored bytes and back. The storages know
// nothing of the record's contents; a record type gives its forms by specialising SaveRecordForm.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/JSaveFile.h"
#include "game/data/save/SaveFileForms.h"

namespace game {

template <class T>
struct SaveRecordForm;

template <>
struct SaveRecordForm<JSaveFile> {
  using ReadResult = SaveFileReadResult;
  static std::string ToJson(const JSaveFile& file) { return SaveFileJson::Write(file); }
  static ReadResult FromJson(std::string_view text) { return SaveFileJson::Read(text); }
  static std::optional<std::string> ToLocal(const JSaveFile& file, std::string* why = nullptr) {
    return SaveFileBinary::Write(file, why);
  }
  static ReadResult FromLocal(std::string_view bytes) { return SaveFileBinary::Read(bytes); }
};

struct SaveUpload {
  // The longest JSON text the server and the cloud are sent, in UTF-16 units.
  static constexpr size_t kMaxUnits = 300 * 1024;
  // Over the limit: shows "파일이 너무 큽니다 {0}kb\n저장 요청에 실패 하였습니다" and says so.
  static bool RefuseTooLarge(std::string_view json);
};

// Log texts of the storages.
inline constexpr std::string_view kSaveWriteFailed = "세이브 파일 저장 실패";
inline constexpr std::string_view kSaveReadFailed = "파일 읽기 실패...";

}  // namespace game
