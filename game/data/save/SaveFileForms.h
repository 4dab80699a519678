#pragma once
// The two stored forms of JSaveFile: the JSON text of the cloud and the game server, and the binary
// form of the local file (an object-serialisation record layout: a header, the library, the JSaveFile
// class with its eight typed members, string records, the list as a generic list of strings with its
// item array, and the message end).
//
// Both readers are strict and total: they accept exactly the one record shape and nothing else, never
// take type information from the data to make objects, and refuse anything over the caps below
// (payload, each text in UTF-16 units, number of userData entries). Writers refuse records that the
// readers would refuse, so whatever is written can be read back; and the binary writer writes back
// within the caps whatever its reader accepted.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/JSaveFile.h"

namespace game {

struct SaveFileLimits {
  static constexpr size_t kMaxPayloadBytes = 1'228'800;  // four times the upload limit
  static constexpr size_t kMaxTextUnits = 307'200;       // UTF-16 units of one text
  static constexpr size_t kMaxUserDataEntries = 100'000;
};

// A record, or why there is none.
struct SaveFileReadResult {
  std::optional<JSaveFile> file;
  std::string error;  // set when file is empty
  bool ok() const { return file.has_value(); }
};

// A record within the caps: every text valid UTF-8 of at most kMaxTextUnits, at most
// kMaxUserDataEntries entries. Empty on success, else what is wrong.
std::string CheckSaveFileShape(const JSaveFile& file);

class SaveFileJson {
 public:
  // {"saveCount":0,"playTime":120,"version":4,"saveTime":"...","resetTime":"...","clientID":"...",
  //  "deviceID":"...","userData":["500","1_1"]}: compact, raw UTF-8, 64-bit integers exact.
  static std::string Write(const JSaveFile& file);
  // Exactly the eight members (no others), numbers as JSON integers in their ranges, texts as strings
  // and userData as an array of strings; a null text or list reads as "" or [].
  static SaveFileReadResult Read(std::string_view text);
};

class SaveFileBinary {
 public:
  static constexpr std::string_view kClassName = "Assets.Corvane.Core.JSaveFile";
  static constexpr std::string_view kLibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kListTypeName =
      "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";

  // Nothing when the record is over the caps (see CheckSaveFileShape) or its bytes would be; then
  // `why` (when given) says which cap, never the record's texts. Each distinct text is written once and
  // "" as a null, so whatever Read accepted is written back within the payload cap.
  static std::optional<std::string> Write(const JSaveFile& file, std::string* why = nullptr);
  // The length of the bytes Write would give, also past the payload cap.
  static size_t WrittenSize(const JSaveFile& file);
  // Reading stops at the message end; bytes after it are never looked at.
  static SaveFileReadResult Read(std::string_view bytes);
};

}  // namespace game
