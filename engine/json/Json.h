#pragma once
// JSON texts of save records and server messages, on nlohmann-json's insertion-ordered value type:
// members keep the order in which they were added (the default object type would sort them).
//
// Writing is compact (no whitespace), non-ASCII is written as raw UTF-8 and only the quote, the
// backslash and control characters are escaped, so the length of a produced text is the length of
// its content. Integers are held and written as 64-bit integers, never through a double.
// Neither writing nor reading throws.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

using JsonValue = nlohmann::ordered_json;

// Containers nested deeper than this are refused when reading.
inline constexpr size_t kJsonMaxDepth = 64;

enum class JsonError { kNone, kTooLarge, kSyntax, kTrailingText, kTooDeep, kDuplicateKey, kInternal };
const char* JsonErrorName(JsonError error);

struct JsonParseResult {
  JsonValue value;  // null unless ok()
  JsonError error = JsonError::kNone;
  std::string message;  // what went wrong and at which byte
  bool ok() const { return error == JsonError::kNone; }
};

// Parses one JSON value that fills the whole text (surrounding whitespace allowed). Refuses texts
// longer than max_bytes, invalid UTF-8, nesting deeper than kJsonMaxDepth, an object with the same
// key twice and anything after the value.
JsonParseResult ParseJson(std::string_view text, size_t max_bytes);

// Compact text of the value. Invalid UTF-8 in a string or key is written as U+FFFD and logged as a
// warning (main thread: it may log).
std::string WriteJson(const JsonValue& value);

}  // namespace eng
