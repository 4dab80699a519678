/*
 * Holds the fixed table of stats and turns it into shared definitions, once per world. The
 * constructor walks the rows in order and keeps each definition in `kinds_`, while lookups by code
 * go to the registry instead of searching that list. Adding a stat means adding a row and raising
 * kCount with it.
 */
#include "game/data/stats/StatKinds.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {

struct KindRow {
  // Not the row's position, because the codes have gaps: code 7 stands in the fifth row, at index
  // 4. `kinds_` must therefore not be indexed by code.
  int32_t code;
  const char* name;
  bool isPercent;
};

// Several names repeat: each code is a separate stat, added to by its own system.
constexpr KindRow kRows[] = {
    {1, "공격력", false},
    {2, "공격력 증가", true},
    {3, "데미지 증가", true},
    {4, "스킬피해 증가", true},
    {7, "관통", false},
    {8, "명중률", true},
    {9, "스킬쿨타임 감소", true},
    {10, "경험치 증가", true},
    {11, "코인획득 증가", true},
    {12, "드랍률 증가", true},
    {13, "이동속도 증가", true},
    {14, "체력", false},
    {15, "체력 증가", true},
    {16, "체력 회복", false},
    {17, "체력회복 증가", true},
    {18, "체력 레이어", false},
    {19, "마나", false},
    {20, "마나 증가", true},
    {21, "마나 회복", false},
    {22, "마나 회복 증가", true},
    {23, "방어력", false},
    {24, "피해 감소", true},
    {25, "공격속도 증가", true},
    {26, "더블샷 확률", true},
    {27, "대폭발 확률", true},
    {30, "데미지 증가", true},
    {31, "코인획득 증가", true},
    {32, "소울스톤 획득 증가", true},
    {33, "치명타 피해 증가", true},
    {40, "데미지 증가", true},
    {41, "코인획득 증가", true},
    {42, "소울스톤 획득 증가", true},
    {43, "치명타 피해 증가", true},
    {50, "치명타 확률", true},
    {51, "치명타 피해", true},
    {52, "치명타2 확률", true},
    {53, "치명타2 피해", true},
    {54, "치명타3 확률", true},
    {55, "치명타3 피해", true},
    {60, "공격속도", false},
    {61, "폭발범위", false},
    {62, "탄창", false},
    {64, "재장전시간", false},
    {65, "공격딜레이", false},
    {66, "폭발범위증가", true},
    {67, "재장전시간 감소", true},
    {70, "공격력 증가", true},
    {71, "코인획득 증가", true},
    {72, "이동속도 증가", true},
    {80, "적 체력 감소", true},
    {81, "데미지 증가", true},
    {82, "코인획득 증가", true},
    {83, "피버 획득 증가", true},
    {85, "데미지 증가", true},
    {86, "코인획득 증가", true},
    {87, "공격력 증가", true},
    {93, "부스트 지속 시간 증가", true},
    {97, "소울스톤 획득 증가", true},
};
// Stops the build when a row is added or removed without changing kCount.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == StatKinds::kCount);

}  // namespace

StatKinds::StatKinds() {
  kinds_.reserve(kCount);
  for (const KindRow& row : kRows)
    kinds_.push_back(StatKind::Create(row.code, row.name, row.isPercent, 0.0, kMaxValue, "", 0, ""));
}

const StatKinds& StatKinds::Get() { return Singleton<StatKinds>::Instance(); }

// Get is called only for its effect: the definitions are registered when the catalogue is made, so
// a lookup before that could miss a valid code.
std::shared_ptr<StatKind> StatKinds::Find(int32_t code) {
  Get();
  return CodeDefinitionRegistry::FindAbility(code);
}

}  // namespace game
