#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIntTag = "i";
constexpr const char* kFloatTag = "f";
constexpr const char* kStringTag = "s";

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra;
    std::uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      code = (code << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMin[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

Json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& j) {
  if (j.is_number()) {
    const double d = j.get<double>();
    if (std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    return std::nullopt;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(DataFolder& folder, std::string file_name)
    : folder_(folder), file_name_(std::move(file_name)) {
  Load();
}

void KeyValueStore::Load() {
  const ReadResult read = folder_.ReadAll(file_name_, kMaxFileBytes);
  if (read.IsAbsent()) return;
  const auto corrupt = [this](std::string_view why) {
    entries_.clear();
    next_order_ = 0;
    Log::Error("key-value store " + file_name_ + " could not be loaded, starting empty: " + std::string(why));
  };
  if (read.IsError()) return corrupt(read.error);

  try {
    const Json root = Json::parse(read.bytes);
    if (!root.is_object()) return corrupt("the top level is not an object");
    for (const auto& [key, tagged] : root.items()) {
      if (!tagged.is_object() || tagged.size() != 1) return corrupt("value of \"" + key + "\" is not tagged");
      const auto only = tagged.begin();  // kept named: a proxy from items() would die with its statement
      const std::string& tag = only.key();
      const Json& value = only.value();
      if (tag == kIntTag) {
        const bool fits = value.is_number_unsigned()  ? value.get<std::uint64_t>() <= INT32_MAX
                          : value.is_number_integer() ? value.get<std::int64_t>() >= INT32_MIN &&
                                                            value.get<std::int64_t>() <= INT32_MAX
                                                      : false;
        if (!fits) return corrupt("value of \"" + key + "\" is not a 32-bit integer");
        Set(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
      } else if (tag == kFloatTag) {
        const std::optional<float> f = FloatFromJson(value);
        if (!f) return corrupt("value of \"" + key + "\" is not a number");
        Set(key, *f);
      } else if (tag == kStringTag) {
        if (!value.is_string()) return corrupt("value of \"" + key + "\" is not a text");
        Set(key, value.get<std::string>());
      } else {
        return corrupt("value of \"" + key + "\" has the unknown type \"" + tag + "\"");
      }
    }
  } catch (const std::exception& e) {
    return corrupt(e.what());
  }
}

void KeyValueStore::Set(std::string_view key, Value value) {
  if (!IsValidUtf8(key) ||
      (std::holds_alternative<std::string>(value) && !IsValidUtf8(std::get<std::string>(value)))) {
    Log::Error("key-value store " + file_name_ + " refused a key or text that is not UTF-8");
    return;
  }
  const auto it = entries_.find(std::string(key));
  if (it != entries_.end()) {
    it->second.value = std::move(value);
  } else {
    entries_.emplace(std::string(key), Entry{std::move(value), next_order_++});
  }
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  const auto it = entries_.find(std::string(key));
  return it == entries_.end() ? nullptr : &it->second.value;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t default_value) const {
  const Value* v = Find(key);
  const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : default_value;
}

float KeyValueStore::GetFloat(std::string_view key, float default_value) const {
  const Value* v = Find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : default_value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view default_value) const {
  const Value* v = Find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(default_value);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) { entries_.erase(std::string(key)); }

void KeyValueStore::DeleteAll() {
  entries_.clear();
  next_order_ = 0;
}

StorageResult KeyValueStore::Save() {
  try {
    std::vector<const std::pair<const std::string, Entry>*> ordered;
    ordered.reserve(entries_.size());
    for (const auto& entry : entries_) ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });

    Json root = Json::object();
    for (const auto* entry : ordered) {
      const Value& value = entry->second.value;
      Json tagged = Json::object();
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        tagged[kIntTag] = *i;
      } else if (const auto* f = std::get_if<float>(&value)) {
        tagged[kFloatTag] = FloatToJson(*f);
      } else {
        tagged[kStringTag] = std::get<std::string>(value);
      }
      root[entry->first] = std::move(tagged);
    }
    return folder_.WriteAll(file_name_, root.dump(2) + "\n");
  } catch (const std::exception& e) {
    return StorageResult::Failure("cannot save key-value store " + file_name_ + ": " + e.what());
  }
}

}  // namespace eng
