#pragma once
// Every kind of ore in the mine: 39 plain ores (codes 0 to 38) and 38 reinforced ones (41 to 78, the
// plain code + 40). Built whole on first use and never changed. One table per world.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/items/OreKind.h"

namespace game {

class OreTable : public Singleton<OreTable> {
 public:
  // clang-format off
  static constexpr int32_t Dirt = 0, Stone = 1, Coal = 2, Lead = 3, Quartz = 4, Iron = 5, Bronze = 6,
      Mithril = 7, Amber = 8, Rose = 9, Jade = 10, Opal = 11, Silver = 12, Gold = 13, Platinum = 14,
      Orihalcon = 15, Peridot = 16, Ganet = 17, Topaz = 18, AcuaMarine = 19, LemonCristal = 20,
      Bocsite = 21, Emerald = 22, Sapphier = 23, Ruby = 24, YellowSapphier = 25, Diamond = 26,
      PinkDiamond = 27, DarkCristal = 28, Adamantium = 29, Amethyst = 30, MoonStone = 31, Tapite = 32,
      Vibranium = 33, Mano = 34, Banadium = 35, BloodStone = 36, Uru = 37, Fantagy = 38;
  static constexpr int32_t ReinforcedStone = 41, ReinforcedCoal = 42, ReinforcedLead = 43,
      ReinforcedQuartz = 44, Steel = 45, ReinforcedBronze = 46, ReinforcedMithril = 47,
      ReinforcedAmber = 48, ReinforcedRose = 49, ReinforcedJade = 50, ReinforcedOpal = 51,
      ReinforcedSilver = 52, ReinforcedGold = 53, ReinforcedPlatinum = 54, ReinforcedOrihalcon = 55,
      ReinforcedPeridot = 56, ReinforcedGanet = 57, ReinforcedTopaz = 58, ReinforcedAcuaMarine = 59,
      ReinforcedLemonCristal = 60, ReinforcedBocsite = 61, ReinforcedEmerald = 62,
      ReinforcedSapphier = 63, ReinforcedRuby = 64, ReinforcedYellowSapphier = 65,
      ReinforcedDiamond = 66, ReinforcedPinkDiamond = 67, ReinforcedDarkCristal = 68,
      ReinforcedAdamantium = 69, ReinforcedAmethyst = 70, ReinforcedMoonStone = 71,
      ReinforcedTapite = 72, ReinforcedVibranium = 73, ReinforcedMano = 74, ReinforcedBanadium = 75,
      ReinforcedBloodStone = 76, ReinforcedUru = 77, ReinforcedFantagy = 78;
  // clang-format on
  static constexpr int32_t kReinforcedOffset = 40;

  OreTable();

  // The kind of the code; a code the table lacks logs "딕셔너리에 데이터가 없음<code>" and gives
  // OreKind::None.
  const OreKind& GetOre(int32_t code) const;
  // Only while the table is built.
  void AddOre(int32_t code, const std::string& name, const std::string& materialKey);

  // The codes in the order they were added: 0 to 38, then 41 to 78.
  const std::vector<int32_t>& Codes() const { return order_; }
  size_t Count() const { return ores.size(); }

  std::map<int32_t, OreKind> ores;

 private:
  std::vector<int32_t> order_;
};

}  // namespace game
