/*
 * Answers questions about supply kinds from one registry that is built on first use and then only
 * read. A lookup by code gives a registered kind or the fallback, so callers get a usable
 * reference in either case. Names and base values come from fixed tables behind one shared range
 * test, and a kind adds its own name table and ability code.
 */
#include "game/data/supply/SupplyItemKind.h"

#include <memory>
#include <utility>

#include "game/data/supply/SupplyCatalogues.h"

namespace game {

namespace {

struct KindRegistry {
  // In registration order.
  std::vector<std::pair<int32_t, std::unique_ptr<SupplyItemKind>>> kinds;
  SupplyItemKind::FallbackSupplyKind fallback;

  KindRegistry() {
    kinds.emplace_back(1, std::make_unique<CombatSupplies>());
    kinds.emplace_back(2, std::make_unique<NecessitySupplyKind>());
    kinds.emplace_back(3, std::make_unique<ConsumableSupplies>());
  }
};

const KindRegistry& Registry() {
  // A local static is built once, on the first call, and lives until the program ends, so
  // references handed out by GetKind can be kept.
  static const KindRegistry registry;
  return registry;
}

size_t At(int32_t n) { return static_cast<size_t>(n); }

}  // namespace

SupplyItemKind::SupplyItemKind(LocalizedName kind_name_, int32_t ability_code_)
    : kindName(std::move(kind_name_)), abilityCode(ability_code_) {}

int32_t SupplyItemKind::GetOwnedValue(int32_t grade, int32_t index) const {
  // The table holds only multiples of 5, so nothing is lost in the division: grade 1, index 2 has
  // 180 and gives 36. Outside the table 0 / 5 stays 0.
  return TableValue(grade, index) / 5;
}

const SupplyItemKind& SupplyItemKind::GetKind(int32_t code) {
  for (const auto& [kind_code, kind] : Registry().kinds)
    if (kind_code == code) return *kind;
  return fallbackKind();
}

std::vector<int32_t> SupplyItemKind::GetKindCodes() {
  std::vector<int32_t> codes;
  for (const auto& entry : Registry().kinds) codes.push_back(entry.first);
  return codes;
}

const SupplyItemKind& SupplyItemKind::fallbackKind() { return Registry().fallback; }

bool SupplyItemKind::IsInTable(int32_t grade, int32_t index) {
  return grade >= 0 && grade < kGradeCount && index >= 0 && index < kIndexCount;
}

int32_t SupplyItemKind::TableValue(int32_t grade, int32_t index) {
  // The range test must come before At, which would turn a negative number into a huge index.
  return IsInTable(grade, index) ? effectValues[At(grade)][At(index)] : 0;
}

std::string SupplyItemKind::NameAt(const NameTable& names, int32_t grade, int32_t index) {
  return IsInTable(grade, index) ? names[At(grade)][At(index)] : kUnknownItemName;
}

SupplyItemKind::FallbackSupplyKind::FallbackSupplyKind() : SupplyItemKind(LocalizedName::Unnamed(), -1) {}

std::string SupplyItemKind::FallbackSupplyKind::GetItemName(int32_t, int32_t) const {
  return kUnknownItemName;
}

int32_t SupplyItemKind::FallbackSupplyKind::GetEquipValue(int32_t, int32_t) const { return 0; }

NecessitySupplyKind::NecessitySupplyKind() : SupplyItemKind(LocalizedName("생활용품", "Necessaries"), 86) {}

std::string NecessitySupplyKind::GetItemName(int32_t grade, int32_t index) const {
  return NameAt(itemNames, grade, index);
}

int32_t NecessitySupplyKind::GetEquipValue(int32_t grade, int32_t index) const {
  return TableValue(grade, index);
}

}  // namespace game
