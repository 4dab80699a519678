#pragma once
// Records as JSON objects: a writer that puts fields in the order they are added, and a reader of
// typed fields that reports missing and mistyped fields instead of throwing.
//
//   const std::string line = eng::JsonWriter().AddString("game", game).AddString("eventCode",
//   code).Compact();
//
//   eng::JsonReader in(parsed.value);
//   in.ReadUInt64("saveCount", file.saveCount);
//   in.ReadString("saveTime", file.saveTime, eng::JsonPresence::kOptional);
//   if (!in.ok()) eng::Log::Error("save record: " + in.IssuesText());
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace eng {

class JsonWriter {
 public:
  // Adding a name a second time replaces its value and keeps its first position.
  JsonWriter& AddString(std::string_view name, std::string_view value);
  JsonWriter& AddUInt64(std::string_view name, uint64_t value);
  JsonWriter& AddInt64(std::string_view name, int64_t value);
  JsonWriter& AddInt32(std::string_view name, int32_t value);
  JsonWriter& AddBool(std::string_view name, bool value);
  JsonWriter& AddStringArray(std::string_view name, const std::vector<std::string>& values);
  JsonWriter& AddValue(std::string_view name, JsonValue value);

  const JsonValue& value() const { return value_; }
  // See WriteJson.
  std::string Compact() const { return WriteJson(value_); }

 private:
  JsonValue value_ = JsonValue::object();
};

enum class JsonFieldError { kNone, kNotAnObject, kMissing, kWrongType, kOutOfRange };
const char* JsonFieldErrorName(JsonFieldError error);

// Whether a missing field (absent or null) is an issue. Either way the target is left unchanged.
enum class JsonPresence { kRequired, kOptional };

struct JsonFieldIssue {
  std::string field;
  JsonFieldError error;
};

// Reads fields of one object. Every Read leaves its target unchanged unless it returns true.
// Integers must be JSON integers within the target's range (no fractions, no numbers in strings).
// The reader refers to the value: keep the value alive while reading.
class JsonReader {
 public:
  explicit JsonReader(const JsonValue& object) : object_(object) {}

  bool ReadString(std::string_view name, std::string& out, JsonPresence presence = JsonPresence::kRequired);
  bool ReadInt32(std::string_view name, int32_t& out, JsonPresence presence = JsonPresence::kRequired);
  bool ReadInt64(std::string_view name, int64_t& out, JsonPresence presence = JsonPresence::kRequired);
  bool ReadUInt64(std::string_view name, uint64_t& out, JsonPresence presence = JsonPresence::kRequired);
  bool ReadBool(std::string_view name, bool& out, JsonPresence presence = JsonPresence::kRequired);
  // Every element must be a string; otherwise nothing is taken.
  bool ReadStringArray(std::string_view name, std::vector<std::string>& out,
                       JsonPresence presence = JsonPresence::kRequired);

  // The field's value, or null when the object lacks it (or is no object).
  const JsonValue* Find(std::string_view name) const;

  bool ok() const { return issues_.empty(); }
  const std::vector<JsonFieldIssue>& issues() const { return issues_; }
  // "saveCount: missing, version: out of range"
  std::string IssuesText() const;

 private:
  // The field when present and not null; otherwise null, with the issue recorded when it is one.
  const JsonValue* Field(std::string_view name, JsonPresence presence);
  bool Issue(std::string_view name, JsonFieldError error);

  const JsonValue& object_;
  std::vector<JsonFieldIssue> issues_;
};

}  // namespace eng
