#include "engine/json/JsonRecord.h"

#include <utility>

namespace eng {

JsonWriter& JsonWriter::AddString(std::string_view name, std::string_view value) {
  value_[std::string(name)] = std::string(value);
  return *this;
}

JsonWriter& JsonWriter::AddUInt64(std::string_view name, uint64_t value) {
  value_[std::string(name)] = value;
  return *this;
}

JsonWriter& JsonWriter::AddInt64(std::string_view name, int64_t value) {
  value_[std::string(name)] = value;
  return *this;
}

JsonWriter& JsonWriter::AddInt32(std::string_view name, int32_t value) {
  value_[std::string(name)] = static_cast<int64_t>(value);
  return *this;
}

JsonWriter& JsonWriter::AddBool(std::string_view name, bool value) {
  value_[std::string(name)] = value;
  return *this;
}

JsonWriter& JsonWriter::AddStringArray(std::string_view name, const std::vector<std::string>& values) {
  JsonValue array = JsonValue::array();
  for (const auto& v : values) array.push_back(v);
  value_[std::string(name)] = std::move(array);
  return *this;
}

JsonWriter& JsonWriter::AddValue(std::string_view name, JsonValue value) {
  value_[std::string(name)] = std::move(value);
  return *this;
}

const char* JsonFieldErrorName(JsonFieldError error) {
  switch (error) {
    case JsonFieldError::kNone:
      return "none";
    case JsonFieldError::kNotAnObject:
      return "not an object";
    case JsonFieldError::kMissing:
      return "missing";
    case JsonFieldError::kWrongType:
      return "wrong type";
    case JsonFieldError::kOutOfRange:
      return "out of range";
  }
  return "?";
}

namespace {

// Only exact JSON integers; a fraction or an integer too large for 64 bits parses as a double.
template <class T>
JsonFieldError CheckInteger(const JsonValue& v, T& out) {
  if (v.is_number_unsigned()) {
    const uint64_t n = v.get<uint64_t>();
    if (!std::in_range<T>(n)) return JsonFieldError::kOutOfRange;
    out = static_cast<T>(n);
    return JsonFieldError::kNone;
  }
  if (v.is_number_integer()) {
    const int64_t n = v.get<int64_t>();
    if (!std::in_range<T>(n)) return JsonFieldError::kOutOfRange;
    out = static_cast<T>(n);
    return JsonFieldError::kNone;
  }
  return JsonFieldError::kWrongType;
}

}  // namespace

const JsonValue* JsonReader::Find(std::string_view name) const {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(std::string(name));
  return it == object_.end() ? nullptr : &*it;
}

bool JsonReader::Issue(std::string_view name, JsonFieldError error) {
  issues_.push_back({std::string(name), error});
  return false;
}

const JsonValue* JsonReader::Field(std::string_view name, JsonPresence presence) {
  if (!object_.is_object()) {
    Issue(name, JsonFieldError::kNotAnObject);
    return nullptr;
  }
  const JsonValue* v = Find(name);
  if (v && !v->is_null()) return v;
  if (presence == JsonPresence::kRequired) Issue(name, JsonFieldError::kMissing);
  return nullptr;
}

bool JsonReader::ReadString(std::string_view name, std::string& out, JsonPresence presence) {
  const JsonValue* v = Field(name, presence);
  if (!v) return false;
  if (!v->is_string()) return Issue(name, JsonFieldError::kWrongType);
  out = v->get_ref<const std::string&>();
  return true;
}

bool JsonReader::ReadInt32(std::string_view name, int32_t& out, JsonPresence presence) {
  const JsonValue* v = Field(name, presence);
  if (!v) return false;
  const JsonFieldError e = CheckInteger(*v, out);
  return e == JsonFieldError::kNone || Issue(name, e);
}

bool JsonReader::ReadInt64(std::string_view name, int64_t& out, JsonPresence presence) {
  const JsonValue* v = Field(name, presence);
  if (!v) return false;
  const JsonFieldError e = CheckInteger(*v, out);
  return e == JsonFieldError::kNone || Issue(name, e);
}

bool JsonReader::ReadUInt64(std::string_view name, uint64_t& out, JsonPresence presence) {
  const JsonValue* v = Field(name, presence);
  if (!v) return false;
  const JsonFieldError e = CheckInteger(*v, out);
  return e == JsonFieldError::kNone || Issue(name, e);
}

bool JsonReader::ReadBool(std::string_view name, bool& out, JsonPresence presence) {
  const JsonValue* v = Field(name, presence);
  if (!v) return false;
  if (!v->is_boolean()) return Issue(name, JsonFieldError::kWrongType);
  out = v->get<bool>();
  return true;
}

bool JsonReader::ReadStringArray(std::string_view name, std::vector<std::string>& out,
                                 JsonPresence presence) {
  const JsonValue* v = Field(name, presence);
  if (!v) return false;
  if (!v->is_array()) return Issue(name, JsonFieldError::kWrongType);
  std::vector<std::string> items;
  items.reserve(v->size());
  for (const auto& item : *v) {
    if (!item.is_string()) return Issue(name, JsonFieldError::kWrongType);
    items.push_back(item.get_ref<const std::string&>());
  }
  out = std::move(items);
  return true;
}

std::string JsonReader::IssuesText() const {
  std::string text;
  for (const auto& issue : issues_) {
    if (!text.empty()) text += ", ";
    text += issue.field + ": " + JsonFieldErrorName(issue.error);
  }
  return text;
}

}  // namespace eng
