/*
 * Fills the ore table from one array in two passes, first the plain codes and then the reinforced
 * ones derived from them. Both passes go through AddOre, which keeps the map and the order list in
 * step. Lookups use the map alone.
 */
#include "game/data/core/OreTable.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

namespace {
// A row's position fixes its code, so a row inserted in the middle would renumber the ores after
// it and break their match with the constants in OreTable.
struct PlainOre {
  std::string_view name;
  std::string_view materialKey;
};

// Index = code.
constexpr std::array<PlainOre, 39> kPlainOres{{
    {"흙", "map_Dirt"},
    {"돌", "map_Stone"},
    {"석탄", "map_Coal"},
    {"납", "map_Lead"},
    {"석영", "map_Quartz"},
    {"철", "map_Iron"},
    {"구리", "map_Bronze"},
    {"미스릴", "map_Mithril"},
    {"호박석", "map_Amber"},
    {"장미석", "map_Rose"},
    {"옥", "map_Jade"},
    {"오팔", "map_Opal"},
    {"은", "map_Silver"},
    {"금", "map_Gold"},
    {"백금", "map_Platinum"},
    {"오리할콘", "map_Orihalcon"},
    {"페리도트", "map_Peridot"},
    {"가넷", "map_Ganet"},
    {"토파즈", "map_Topaz"},
    {"아쿠아마린", "map_AcuaMarine"},
    {"레몬 크리스탈", "map_LemonCristal"},
    {"보크사이트", "map_Bocsite"},
    {"에메랄드", "map_Emerald"},
    {"사파이어", "map_Sapphier"},
    {"루비", "map_Ruby"},
    {"옐로우 사파이어", "map_YellowSapphier"},
    {"다이아몬드", "map_Diamond"},
    {"핑크 다이아몬드", "map_PinkDiamond"},
    {"흑수정", "map_DarkCristal"},
    {"아다만티움", "map_Adamantium"},
    {"자수정", "map_Amethyst"},
    {"월석", "map_MoonStone"},
    {"타파이트", "map_Tapite"},
    {"비브라늄", "map_Vibranium"},
    {"마노", "map_Mano"},
    {"바나듐", "map_Banadium"},
    {"블러드스톤", "map_BloodStone"},
    {"우르", "map_Uru"},
    {"판타지스톤", "map_Fantagy"},
}};
}  // namespace

OreTable::OreTable() {
  for (size_t code = 0; code < kPlainOres.size(); ++code)
    AddOre(static_cast<int32_t>(code), std::string(kPlainOres[code].name),
           std::string(kPlainOres[code].materialKey));
  // Dirt has no reinforced form; reinforced iron has a name of its own.
  for (size_t code = 1; code < kPlainOres.size(); ++code) {
    // Iron, code 5, gives 45, which is Steel; stone, code 1, gives 41. Nothing gets code 40, so
    // GetOre(40) logs and returns None.
    const int32_t reinforced = static_cast<int32_t>(code) + kReinforcedOffset;
    const std::string name = reinforced == Steel ? "강철" : "강화 " + std::string(kPlainOres[code].name);
    AddOre(reinforced, name, std::string(kPlainOres[code].materialKey));
  }
}

void OreTable::AddOre(int32_t code, const std::string& name, const std::string& materialKey) {
  // emplace leaves an existing entry alone, so a duplicate code keeps its first kind and is not
  // listed a second time in order_.
  if (!ores.emplace(code, OreKind(code, name, materialKey)).second) {
    eng::Log::Error("이미 등록된 광물입니다 " + std::to_string(code));
    return;
  }
  order_.push_back(code);
}

const OreKind& OreTable::GetOre(int32_t code) const {
  auto it = ores.find(code);
  if (it == ores.end()) {
    eng::Log::Error("딕셔너리에 데이터가 없음" + std::to_string(code));
    return OreKind::None;
  }
  return it->second;
}

}  // namespace game
