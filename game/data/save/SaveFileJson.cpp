/*
 * Turns a save record into one JSON object and back, and holds the check on text validity and
 * sizes that a parsed record must pass. Reading goes from the outside in: the text is parsed under
 * the payload cap, member names are compared with the known eight, then numbers, texts and the
 * list are copied into a local record. The shape check runs last, on the filled record. The first
 * step that fails ends the read with an error and no record, so a caller never receives a partly
 * filled one.
 */
#include <array>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/data/save/SaveFileForms.h"

namespace game {

namespace {

// Read refuses a name that is not listed here, so a member added to Write must be added here too
// or its output can't be read back.
constexpr std::array<std::string_view, 8> kMembers = {"saveCount", "playTime", "version",  "saveTime",
                                                      "resetTime", "clientID", "deviceID", "userData"};

SaveFileReadResult Refuse(std::string error) {
  SaveFileReadResult result;
  result.error = std::move(error);
  return result;
}

// A text member: a string, or null for "".
bool ReadText(const eng::JsonValue& object, std::string_view name, std::string& out, std::string& error) {
  const auto it = object.find(std::string(name));
  if (it == object.end()) {
    error = std::string(name) + ": missing";
    return false;
  }
  if (it->is_null()) {
    out.clear();
    return true;
  }
  if (!it->is_string()) {
    error = std::string(name) + ": wrong type";
    return false;
  }
  out = it->get_ref<const std::string&>();
  return true;
}

}  // namespace

std::string CheckSaveFileShape(const JSaveFile& file) {
  if (file.userData.size() > SaveFileLimits::kMaxUserDataEntries)
    return eng::Format("userData: {0} entries (at most {1})", file.userData.size(),
                       SaveFileLimits::kMaxUserDataEntries);
  auto check = [](std::string_view name, const std::string& text) -> std::string {
    if (!eng::utf8::IsValid(text)) return std::string(name) + ": invalid UTF-8";
    // The byte count is a cheap first test, since UTF-8 never has fewer bytes than UTF-16 units.
    // 900,000 bytes of three-byte characters exceed the cap as bytes but are only 300,000 units,
    // so they pass.
    if (text.size() > SaveFileLimits::kMaxTextUnits &&
        eng::utf8::Utf16Length(text) > SaveFileLimits::kMaxTextUnits)
      return std::string(name) + ": text too long";
    return {};
  };
  for (auto [name, text] : {std::pair<std::string_view, const std::string*>{"saveTime", &file.saveTime},
                            {"resetTime", &file.resetTime},
                            {"clientID", &file.clientID},
                            {"deviceID", &file.deviceID}}) {
    if (std::string e = check(name, *text); !e.empty()) return e;
  }
  // The error gives the entry's index, not its text, as in "userData: text too long at 3".
  for (size_t i = 0; i < file.userData.size(); ++i)
    if (std::string e = check("userData", file.userData[i]); !e.empty()) return e + eng::Format(" at {0}", i);
  return {};
}

std::string SaveFileJson::Write(const JSaveFile& file) {
  return eng::JsonWriter()
      .AddUInt64("saveCount", file.saveCount)
      .AddInt64("playTime", file.playTime)
      .AddInt32("version", file.version)
      .AddString("saveTime", file.saveTime)
      .AddString("resetTime", file.resetTime)
      .AddString("clientID", file.clientID)
      .AddString("deviceID", file.deviceID)
      .AddStringArray("userData", file.userData)
      .Compact();
}

SaveFileReadResult SaveFileJson::Read(std::string_view text) {
  const eng::JsonParseResult parsed = eng::ParseJson(text, SaveFileLimits::kMaxPayloadBytes);
  if (!parsed.ok()) return Refuse(parsed.message);
  const eng::JsonValue& object = parsed.value;
  if (!object.is_object()) return Refuse("not a JSON object");
  for (const auto& item : object.items()) {
    bool known = false;
    for (std::string_view m : kMembers) known = known || item.key() == m;
    if (!known) return Refuse("unknown member " + item.key());
  }

  JSaveFile file;
  eng::JsonReader reader(object);
  reader.ReadUInt64("saveCount", file.saveCount);
  reader.ReadInt64("playTime", file.playTime);
  reader.ReadInt32("version", file.version);
  // One test covers the three number reads above.
  if (!reader.ok()) return Refuse(reader.IssuesText());

  std::string error;
  if (!ReadText(object, "saveTime", file.saveTime, error) ||
      !ReadText(object, "resetTime", file.resetTime, error) ||
      !ReadText(object, "clientID", file.clientID, error) ||
      !ReadText(object, "deviceID", file.deviceID, error))
    return Refuse(error);

  const auto list = object.find("userData");
  if (list == object.end()) return Refuse("userData: missing");
  if (!list->is_null()) {
    if (!list->is_array()) return Refuse("userData: wrong type");
    // Tested before the reserve, so an oversized list is refused before memory is set aside for
    // it.
    if (list->size() > SaveFileLimits::kMaxUserDataEntries) return Refuse("userData: too many entries");
    file.userData.reserve(list->size());
    for (const auto& entry : *list) {
      if (entry.is_null()) {
        // A null entry still takes its place as "". The registry reads the list as key, text
        // pairs, so dropping the null in ["500", null, "501", "a"] would make "501" the text of
        // key 500.
        file.userData.emplace_back();
      } else if (entry.is_string()) {
        file.userData.push_back(entry.get_ref<const std::string&>());
      } else {
        return Refuse("userData: an entry is not a text");
      }
    }
  }

  if (std::string shape = CheckSaveFileShape(file); !shape.empty()) return Refuse(shape);
  SaveFileReadResult result;
  result.file = std::move(file);
  return result;
}

}  // namespace game
