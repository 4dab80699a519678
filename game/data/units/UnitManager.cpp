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
  main_unit_->manager_ = this;
  for (int32_t grade = 0; grade < WeaponTypeProfile::kGradeCount; ++grade)
    for (WeaponType type : UnitWeaponTypes) AddGrade(grade, type);
}

void UnitManager::AddGrade(int32_t grade, WeaponType type) {
  for (int32_t level = 0; level < UnitItem::LevelCount; ++level) {
    auto unit = std::make_unique<UnitItem>(grade, level, type);
    unit->manager_ = this;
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
    UnitItem* unit = FindInCollection(code);
    if (!unit) {
      eng::Log::Error("보유할 수 없는 용병 코드입니다 : " + eng::ToText(code));
      continue;
    }
    unit->SetCount(unit->GetCount() + amount);
  }
}

void UnitManager::ClearCount(int32_t code) {
  if (UnitItem* unit = FindInCollection(code)) unit->SetCount(0);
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
  std::vector<int32_t> pending;
  pending.reserve(units_.size());
  for (const auto& unit : units_) pending.push_back(unit->GetCode());

  const std::string text = SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::Units);
  if (const auto list = TextUtil::ParseList(text)) {
    const std::vector<std::string>& items = *list;
    for (size_t i = 0; i < items.size(); i += 2) {
      const std::optional<int32_t> code = eng::ParseInt32(items[i]);
      if (!code) {
        eng::Log::Error("용병 수량 데이터를 읽을 수 없습니다 : " + items[i]);
        continue;
      }
      auto it = std::find(pending.begin(), pending.end(), *code);
      if (it == pending.end()) continue;  // outside the collection, or read before
      if (i + 1 >= items.size()) {
        eng::Log::Error("용병 수량 데이터에 수량이 없습니다 : " + items[i]);
        break;
      }
      const std::optional<int32_t> count = eng::ParseInt32(items[i + 1]);
      if (!count) {
        eng::Log::Error("용병 수량 데이터를 읽을 수 없습니다 : " + items[i + 1]);
        continue;
      }
      pending.erase(it);
      FindInCollection(*code)->SetCount(*count);
    }
  }
  for (int32_t code : pending) ClearCount(code);
}

}  // namespace game
