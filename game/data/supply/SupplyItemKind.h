#pragma once
// The kinds of supply items ("보급품"): each kind names its 25 items (grades 0 to 4, D to S, times
// indexes 0 to 4), says which ability its equipped items raise and gives each item's base value.
// SupplyItemKind is the base of the kinds and also the registry of the three kinds by code:
//
//   1 CombatSupplies       "전투용품" / "Combats"       ability 87 "공격력 증가"
//   2 NecessitySupplyKind  "생활용품" / "Necessaries"   ability 86 "코인획득 증가"
//   3 ConsumableSupplies   "소모품" / "Consumables"     ability 97 "소울스톤 획득 증가"
//
// A code that is not registered gives the fallback kind ("이름없음" / "UnKnown", ability -1), whose
// items are all "알수없음" with an equip value of 0. A grade or an index outside 0 to 4 answers as the
// fallback kind does, in every kind: "알수없음" and 0 (the owned value too). The kinds never change
// after they are made, so one registry serves every world.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/format/LocalizedName.h"

namespace game {

class SupplyItemKind {
 public:
  static constexpr int32_t kGradeCount = 5;
  static constexpr int32_t kIndexCount = 5;
  // The ability raised by the owned effect of all supply items together: "데미지 증가".
  static constexpr int32_t ownedEffectAbilityCode = 85;
  static constexpr const char* kUnknownItemName = "알수없음";
  // The base values of every kind: row grade, column index.
  static constexpr std::array<std::array<int32_t, kIndexCount>, kGradeCount> effectValues{{
      {10, 15, 25, 35, 50},
      {80, 120, 180, 270, 400},
      {600, 900, 1400, 2000, 3000},
      {5000, 8000, 13000, 20000, 35000},
      {150000, 400000, 1200000, 3500000, 10000000},
  }};
  using NameTable = std::array<std::array<const char*, kIndexCount>, kGradeCount>;

  SupplyItemKind(LocalizedName kindName, int32_t abilityCode);
  virtual ~SupplyItemKind() = default;
  SupplyItemKind(const SupplyItemKind&) = delete;
  SupplyItemKind& operator=(const SupplyItemKind&) = delete;

  virtual std::string GetItemName(int32_t grade, int32_t index) const = 0;
  virtual int32_t GetEquipValue(int32_t grade, int32_t index) const = 0;
  // The shared table's value divided by 5 (whole numbers); the same in every kind.
  int32_t GetOwnedValue(int32_t grade, int32_t index) const;

  // The kind of the code, or the fallback kind; never empty.
  static const SupplyItemKind& GetKind(int32_t code);
  // The registered codes in registration order (1, 2, 3); the list is the caller's.
  static std::vector<int32_t> GetKindCodes();
  static const SupplyItemKind& fallbackKind();

  // Both numbers within 0 to 4.
  static bool IsInTable(int32_t grade, int32_t index);
  // effectValues at the grade and index; 0 outside the table.
  static int32_t TableValue(int32_t grade, int32_t index);

  // The English text also starts the picture names of the kind's items.
  const LocalizedName kindName;
  const int32_t abilityCode;

  class FallbackSupplyKind;

 protected:
  // The table's name at the grade and index; "알수없음" outside the table.
  static std::string NameAt(const NameTable& names, int32_t grade, int32_t index);
};

class SupplyItemKind::FallbackSupplyKind : public SupplyItemKind {
 public:
  FallbackSupplyKind();
  std::string GetItemName(int32_t grade, int32_t index) const override;
  int32_t GetEquipValue(int32_t grade, int32_t index) const override;
};

// Kind 2: everyday goods.
class NecessitySupplyKind : public SupplyItemKind {
 public:
  static constexpr NameTable itemNames{{
      {"휴지", "성냥", "컵", "윤활제", "자물쇠"},
      {"신문", "기록지", "전략노트", "나무상자", "라이터"},
      {"지도", "테이프", "나침반", "군번줄", "차키"},
      {"건전지", "드라이버", "야전삽", "텐트", "철조망"},
      {"GPS", "배터리", "발전기", "라디오", "텔레비전"},
  }};

  NecessitySupplyKind();
  std::string GetItemName(int32_t grade, int32_t index) const override;
  int32_t GetEquipValue(int32_t grade, int32_t index) const override;
};

}  // namespace game
