#pragma once
// Which ores each row of a mine holds. A mine kind turns the ordered list of ore kinds into a long
// sequence of ore mixes, each a weighted choice between the filler ore and two neighbouring ores of
// the list, and hands out the mix for a depth: deeper rows move along the sequence, shifting step by
// step from one ore to the next, and past the end it starts over.
//
//   normal mine ("일반 광산"):   filler 90, pair weights 9+1 .. 1+9, 30 metres per mix
//   infinite mine ("무한 광산"): filler 8, pair weights 11+1 .. 1+11, 5 metres per mix
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/mine/OrePool.h"

namespace game {

class MineKind {
 public:
  virtual ~MineKind() = default;

  virtual std::string GetName() const = 0;
  virtual int32_t GetLevel() const { return level; }
  // The mix of the row at `metres` within the floor. Metres below 0 read as 0; with no mixes (an ore
  // list of fewer than three) the mix is empty.
  virtual const OrePool& GetOreMix(int32_t metres) const;

  // "{0} {1}M": the name, a blank, the level and "M".
  std::string ToString() const;

  int32_t MetresPerMix() const { return metres_per_mix_; }

  int32_t level = 1;
  std::vector<OrePool> oreMixes;

 protected:
  // The ore codes in the ore table's order; the first is the filler.
  MineKind(const std::vector<int32_t>& oreCodes, int32_t fillerWeight, int32_t pairWeight,
           int32_t metresPerMix);

 private:
  int32_t metres_per_mix_;
  OrePool empty_mix_;
};

class NormalMine : public MineKind {
 public:
  // The ore table's ores.
  NormalMine();
  explicit NormalMine(const std::vector<int32_t>& oreCodes) : MineKind(oreCodes, 90, 9, 30) {}
  std::string GetName() const override { return "일반 광산"; }
};

class InfiniteMine : public MineKind {
 public:
  InfiniteMine();
  explicit InfiniteMine(const std::vector<int32_t>& oreCodes) : MineKind(oreCodes, 8, 11, 5) {}
  std::string GetName() const override { return "무한 광산"; }
};

}  // namespace game
