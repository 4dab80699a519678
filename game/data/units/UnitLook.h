#pragma once
// Which pieces of the modular character model a unit's figure switches on, for one grade of one weapon
// kind. Written as a short text such as "SniperRifle,headBasic:4,body:0,3,head:3": the first item is
// the name; each later item is either a key, ":" and a number (which also makes that key the current
// one) or a bare number for the current key. The keys are "headBasic", "headExtra", "body" and "head".
//
// How the look applier reads it: the headBasic numbers are children of look part 0 and the headExtra
// numbers children of part 1; the outfit is child modelIndex of part 2 up to 13, else child
// modelIndex - 14 of part 3; within the outfit child 0 holds the body pieces and child 1 the head
// pieces.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UnitLook {
 public:
  using PartList = std::optional<std::vector<int32_t>>;

  UnitLook() = default;
  UnitLook(std::string_view text, int32_t grade, int32_t modelNumber) { Parse(text, grade, modelNumber); }

  // "Unknown9999,headBasic:3,headExtra:0,body:0,3,head:8", grade -10, model number -1.
  static const UnitLook& DefaultLook();

  // Fills the record. A text without an item beginning with "body:" and one beginning with "head" is
  // refused (logged): only modelIndex is set. Unreadable items are logged and skipped.
  bool Parse(std::string_view text, int32_t grade, int32_t modelNumber);

  std::string name;
  int32_t grade = 0;
  int32_t modelIndex = 0;
  // Each list exists only when its key came with at least one readable number.
  PartList headBasic;
  PartList headExtra;
  PartList body;
  PartList head;

  friend bool operator==(const UnitLook&, const UnitLook&) = default;

 private:
  // The list of the key, made empty on first use; null for any other key.
  PartList* GetPartList(std::string_view key);
  void AddPart(std::string_view key, int32_t number);
};

}  // namespace game
