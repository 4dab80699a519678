/*
 * Reads a look text into piece lists in two passes. The first checks that body and head items are
 * present, the second walks the items while remembering the current key. AddPart sends each number
 * to the list GetPartList picks.
 */
#include "game/data/units/UnitLook.h"

#include "engine/core/Log.h"
#include "engine/text/Parse.h"
#include "game/data/save/TextUtil.h"

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

const UnitLook& UnitLook::DefaultLook() {
  static const UnitLook look("Unknown9999,headBasic:3,headExtra:0,body:0,3,head:8", -10, -1);
  return look;
}

bool UnitLook::Parse(std::string_view text, int32_t grade_, int32_t modelNumber) {
  // Set before the check, so a refused look still carries its model number.
  modelIndex = modelNumber;
  const std::vector<std::string_view> items = TextUtil::Split(text, ',');
  bool hasBody = false;
  bool hasHead = false;
  for (std::string_view item : items) {
    // "head" has no colon here, so a headBasic or headExtra item is enough to satisfy the check.
    hasBody = hasBody || StartsWith(item, "body:");
    hasHead = hasHead || StartsWith(item, "head");
  }
  if (!hasBody || !hasHead) {
    eng::Log::Error("들어온 데이터가 유효하지않음 데이터 : " + std::string(text));
    return false;
  }
  name = std::string(Trim(items[0]));
  grade = grade_;

  // The current key outlives one item: "body:0,3,head:8" puts 0 and 3 in body and 8 in head.
  std::string key;
  bool hasKey = false;
  for (size_t i = 1; i < items.size(); ++i) {
    const std::string_view item = Trim(items[i]);
    if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
      // The key becomes current before its number is read, so in "body:x,3" the 3 still lands in
      // body.
      key = std::string(Trim(item.substr(0, colon)));
      hasKey = true;
      std::string_view value = item.substr(colon + 1);
      // Drops whatever follows a second colon: "body:2:9" gives 2.
      value = Trim(value.substr(0, value.find(':')));
      if (const std::optional<int32_t> number = eng::ParseInt32(value))
        AddPart(key, *number);
      else
        eng::Log::Error("Failed to parse value: " + std::string(value));
    } else if (!hasKey) {
      eng::Log::Error("No valid key found for value: " + std::string(item));
    } else if (const std::optional<int32_t> number = eng::ParseInt32(item)) {
      AddPart(key, *number);
    } else {
      eng::Log::Error("Failed to parse value: " + std::string(item));
    }
  }
  return true;
}

UnitLook::PartList* UnitLook::GetPartList(std::string_view key) {
  PartList* list = key == "headBasic"   ? &headBasic
                   : key == "headExtra" ? &headExtra
                   : key == "body"      ? &body
                   : key == "head"      ? &head
                                        : nullptr;
  // Comparing looks tells a missing list from an empty one, so call this only with a number ready
  // to add.
  if (list && !*list) list->emplace();
  return list;
}

void UnitLook::AddPart(std::string_view key, int32_t number) {
  if (PartList* list = GetPartList(key))
    list->value().push_back(number);
  else
    eng::Log::Error("Unknown look key: " + std::string(key));
}

}  // namespace game
