#pragma once
// Small typed key-value store kept in one JSON file of a DataFolder, in the shape of a phone's
// preferences: int, float and text values under UTF-8 keys. Loaded at construction; changes stay in
// memory until Save(). Main thread only.
//
// File format: one JSON object, keys in the order they were first set, each value tagged by its type so
// that int and float stay apart: {"coins":{"i":5},"volume":{"f":0.5},"name":{"s":"광부"}}. Floats that
// JSON cannot hold are written as the texts "NaN", "Infinity" and "-Infinity".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/storage/DataFolder.h"

namespace eng {

class KeyValueStore {
 public:
  // Files beyond this are taken as corrupt.
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  // Reads file_name from the folder. A missing file is an empty store. A file that cannot be read or
  // parsed logs one error and leaves the store empty; the file itself is kept until the next Save().
  KeyValueStore(DataFolder& folder, std::string file_name);
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A key or text that is not valid UTF-8 is refused with a logged error and changes nothing.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // The stored value, or default_value when the key is missing or holds another type.
  std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the whole store atomically, replacing the file (a corrupt one too).
  StorageResult Save();

  const std::string& FileName() const { return file_name_; }
  std::size_t Size() const { return entries_.size(); }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct Entry {
    Value value;
    std::uint64_t order;  // when the key was first set; keeps the file in insertion order
  };

  void Load();
  void Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;

  DataFolder& folder_;
  std::string file_name_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t next_order_ = 0;
};

}  // namespace eng
