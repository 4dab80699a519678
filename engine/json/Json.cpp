#include "engine/json/Json.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace eng {

const char* JsonErrorName(JsonError error) {
  switch (error) {
    case JsonError::kNone:
      return "none";
    case JsonError::kTooLarge:
      return "too large";
    case JsonError::kSyntax:
      return "syntax error";
    case JsonError::kTrailingText:
      return "text after the value";
    case JsonError::kTooDeep:
      return "nested too deep";
    case JsonError::kDuplicateKey:
      return "duplicate key";
    case JsonError::kInternal:
      return "internal error";
  }
  return "?";
}

namespace {

// Builds the value from parse events so that a duplicate key or too deep a nesting stops the parse
// at once. Pointers to open containers stay valid: a container gets no new member while a child of
// it is open.
class Builder final : public nlohmann::json_sax<JsonValue> {
 public:
  JsonValue root;
  JsonError error = JsonError::kNone;
  std::string message;

  bool null() override { return Put(JsonValue(nullptr)); }
  bool boolean(bool v) override { return Put(JsonValue(v)); }
  bool number_integer(number_integer_t v) override { return Put(JsonValue(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Put(JsonValue(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Put(JsonValue(v)); }
  bool string(string_t& v) override { return Put(JsonValue(std::move(v))); }
  bool binary(binary_t&) override { return Fail(JsonError::kSyntax, "binary values are not JSON"); }

  bool start_object(std::size_t) override { return Open(JsonValue::object()); }
  bool start_array(std::size_t) override { return Open(JsonValue::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& k) override {
    Frame& top = stack_.back();
    if (!top.keys.insert(k).second) return Fail(JsonError::kDuplicateKey, "duplicate key \"" + k + "\"");
    pending_key_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    if (error != JsonError::kNone) return false;
    // A complete value followed by anything but whitespace.
    error = done_ ? JsonError::kTrailingText : JsonError::kSyntax;
    message = ex.what();
    message += " (byte " + std::to_string(position) + ")";
    return false;
  }

 private:
  struct Frame {
    JsonValue* container;
    std::unordered_set<std::string> keys;  // only to spot duplicates; order comes from the value
  };

  bool Fail(JsonError e, std::string text) {
    error = e;
    message = std::move(text);
    return false;
  }

  JsonValue* Slot() {
    if (stack_.empty()) {
      done_ = true;
      return &root;
    }
    JsonValue& parent = *stack_.back().container;
    if (parent.is_array()) {
      parent.push_back(nullptr);
      return &parent.back();
    }
    return &parent[std::move(pending_key_)];
  }

  bool Put(JsonValue v) {
    *Slot() = std::move(v);
    return true;
  }

  bool Open(JsonValue empty) {
    if (stack_.size() >= kJsonMaxDepth)
      return Fail(JsonError::kTooDeep, "more than " + std::to_string(kJsonMaxDepth) + " nested containers");
    JsonValue* slot = Slot();
    *slot = std::move(empty);
    stack_.push_back(Frame{slot, {}});
    done_ = false;
    return true;
  }

  bool Close() {
    stack_.pop_back();
    done_ = stack_.empty();
    return true;
  }

  std::vector<Frame> stack_;
  std::string pending_key_;
  bool done_ = false;
};

// Invalid UTF-8 anywhere in the strings or keys of a value.
bool HasInvalidUtf8(const JsonValue& value) {
  if (value.is_string()) return !utf8::IsValid(value.get_ref<const std::string&>());
  if (value.is_array()) {
    for (const auto& item : value)
      if (HasInvalidUtf8(item)) return true;
  } else if (value.is_object()) {
    for (const auto& [k, v] : value.items())
      if (!utf8::IsValid(k) || HasInvalidUtf8(v)) return true;
  }
  return false;
}

}  // namespace

JsonParseResult ParseJson(std::string_view text, size_t max_bytes) {
  JsonParseResult result;
  if (text.size() > max_bytes) {
    result.error = JsonError::kTooLarge;
    result.message =
        std::to_string(text.size()) + " bytes, at most " + std::to_string(max_bytes) + " allowed";
    return result;
  }
  try {
    Builder builder;
    const bool ok = JsonValue::sax_parse(text.begin(), text.end(), &builder, JsonValue::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/false);
    if (ok && builder.error == JsonError::kNone) {
      result.value = std::move(builder.root);
    } else {
      result.error = builder.error == JsonError::kNone ? JsonError::kSyntax : builder.error;
      result.message = std::move(builder.message);
    }
  } catch (const std::exception& e) {
    result = JsonParseResult{};
    result.error = JsonError::kInternal;
    result.message = e.what();
  }
  return result;
}

std::string WriteJson(const JsonValue& value) {
  try {
    if (HasInvalidUtf8(value)) Log::Warning("JSON: invalid UTF-8 written as U+FFFD");
    return value.dump(-1, ' ', /*ensure_ascii=*/false, JsonValue::error_handler_t::replace);
  } catch (const std::exception& e) {
    Log::Error(std::string("JSON: writing failed: ") + e.what());
    return {};
  }
}

}  // namespace eng
