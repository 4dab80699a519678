/*
 * Creates and owns the units, finds them by code, and saves and loads their counts. units_ holds
 * ownership and order, while by_code_ points into it for lookups. Loading goes through SetCount,
 * so listeners of countChanged hear of loaded and cleared counts too.
 */
#include "game/data/units/UnitManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"

namespace game {

UnitManager::UnitManager() : main_unit_(std::make_unique<UnitItem>(0, 0, WeaponType::Main)) {
  // The player's unit gets the back pointer but no place in by_code_, which keeps it out of
  // AddUnits and LoadData.
  main_unit_->manager_ = this;
  // This nesting fixes the order of units() and of the saved pairs.
  for (int32_t grade = 0; grade < WeaponTypeProfile::kGradeCount; ++grade)
    for (WeaponType type : UnitWeaponTypes) AddGrade(grade, type);
}

void UnitManager::AddGrade(int32_t grade, WeaponType type) {
  for (int32_t level = 0; level < UnitItem::LevelCount; ++level) {
    auto unit = std::make_unique<UnitItem>(grade, level, type);
    unit->manager_ = this;
    // Must come before the move, which empties the local pointer. The raw pointer stays good when
    // units_ grows, as only the owning pointers move.
    by_code_.emplace(unit->GetCode(), unit.get());
    units_.push_back(std::move(unit));
  }
}

UnitItem* UnitManager::FindInCollection(int32_t code) const {
  auto it = by_code_.find(code);
  return it == by_code_.end() ? nullptr : it->second;
}

UnitItem* UnitManager::GetUnit(int32_t code) {
  if (code % 10 == 0) return main_unit_.get();
  return FindInCollection(code);
}

const UnitItem* UnitManager::GetUnit(int32_t code) const {
  if (code % 10 == 0) return main_unit_.get();
  return FindInCollection(code);
}

void UnitManager::AddUnits(const std::vector<std::pair<int32_t, int32_t>>& amounts) {
  for (const auto& [code, amount] : amounts) {
    // Searches the collection rather than calling GetUnit, so a code such as 10 is refused instead
    // of changing the player's unit.
    UnitItem* unit = FindInCollection(code);
    if (!unit) {
      eng::Log::Error("보유할 수 없는 용병 코드입니다 : " + eng::ToText(code));
      continue;
    }
    unit->SetCount(unit->GetCount() + amount);
  }
}

void UnitManager::SaveData() {
  std::vector<int32_t> items;
  items.reserve(units_.size() * 2);
  for (const auto& unit : units_) {
    items.push_back(unit->GetCode());
    items.push_back(unit->GetCount());
  }
  SaveFileRegistry::Of(SingletonWorld()).SetText(SaveKeys::Units, TextUtil::JoinList(items));
}

void UnitManager::LoadData() {
  // The units read, sorted: a code read before is skipped, the units never read are cleared.
  std::vector<const UnitItem*> read;
  read.reserve(units_.size());
  auto was_read = [&](const UnitItem* unit) { return std::binary_search(read.begin(), read.end(), unit); };
  // The unit a code names when it is still to read; null (logged when it is no code) otherwise.
  auto unread = [&](std::string_view code_text) -> UnitItem* {
    const std::optional<int32_t> code = eng::ParseInt32(code_text);
    if (!code) {
      eng::Log::Error("용병 수량 데이터를 읽을 수 없습니다 : " + std::string(code_text));
      return nullptr;
    }
    UnitItem* unit = FindInCollection(*code);  // outside the collection, or read before
    // The first readable pair wins: "{1,5,1,9}" leaves unit 1 with 5.
    return unit && !was_read(unit) ? unit : nullptr;
  };

  const std::string text = SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::Units);
  std::optional<std::string_view> code_text;
  TextUtil::ForEachInList(text, [&](std::string_view element) {
    // Elements alternate between code and count; a code waits here for the next element.
    if (!code_text) {
      code_text = element;
      return;
    }
    UnitItem* unit = unread(*code_text);
    // Cleared before the early returns, so a skipped pair does not shift the pairing of those
    // after it.
    code_text.reset();
    if (!unit) return;
    const std::optional<int32_t> count = eng::ParseInt32(element);
    if (!count) {
      eng::Log::Error("용병 수량 데이터를 읽을 수 없습니다 : " + std::string(element));
      return;
    }
    // Marked as read only once the count is readable, so "{1,x,1,9}" still gives unit 1 a count of
    // 9.
    read.insert(std::upper_bound(read.begin(), read.end(), unit), unit);
    unit->SetCount(*count);
  });
  // A last code without a count is reported here only if its unit was still to be read.
  if (code_text && unread(*code_text))
    eng::Log::Error("용병 수량 데이터에 수량이 없습니다 : " + std::string(*code_text));
  // Runs for an empty text as well, which sets the whole collection to 0.
  for (const auto& unit : units_)
    if (!was_read(unit.get())) unit->SetCount(0);
}

}  // namespace game
