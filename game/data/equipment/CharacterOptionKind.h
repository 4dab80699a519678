#pragma once
// The catalogue of the squad characters' option kinds: which option codes exist, how far the roll of
// each reaches, and how a code, a grade and a roll turn into a stat value. It draws the random code and
// the random roll when an option line is re-rolled.
//
// The game's catalogue holds no kinds, so every re-roll gives NoneCode, roll 0 and the empty stat value,
// and a line of NoneCode counts as empty (it cannot be locked). A Catalogue can be made with kinds of
// its own; the static operations answer for the game's.
#include <cstdint>
#include <map>
#include <vector>

#include "game/data/items/StatValue.h"

namespace game {

class CharacterOptionKind {
 public:
  // The code of an empty option line.
  static constexpr int32_t NoneCode = 0;

  CharacterOptionKind(int32_t statCode, int32_t maxRoll, double baseValue, double gradeStep, double rollStep);

  // Option code -> kind, with the codes taken once from its keys.
  class Catalogue {
   public:
    explicit Catalogue(std::map<int32_t, CharacterOptionKind> kinds);

    // A uniformly drawn code; NoneCode (no draw) when there are none.
    int32_t RollKindCode() const;
    // A uniform roll from 0 to the kind's maxRoll, both included; 0 (no draw) for an unknown code.
    int32_t RollValue(int32_t code) const;
    // (statCode, baseValue + gradeStep × grade + rollStep × roll) for a known code, added in that
    // order; StatValue::None() for any other, NoneCode included.
    StatValue GetValue(int32_t code, int32_t grade, int32_t roll) const;

    const std::map<int32_t, CharacterOptionKind>& kinds() const { return kinds_; }
    const std::vector<int32_t>& kindCodes() const { return kind_codes_; }

   private:
    std::map<int32_t, CharacterOptionKind> kinds_;
    std::vector<int32_t> kind_codes_;
  };

  // The game's catalogue (empty), made on first use and never changed.
  static const Catalogue& Game();
  static const std::map<int32_t, CharacterOptionKind>& kinds() { return Game().kinds(); }
  static const std::vector<int32_t>& kindCodes() { return Game().kindCodes(); }
  static int32_t RollKindCode() { return Game().RollKindCode(); }
  static int32_t RollValue(int32_t code) { return Game().RollValue(code); }
  static StatValue GetValue(int32_t code, int32_t grade, int32_t roll) {
    return Game().GetValue(code, grade, roll);
  }

  int32_t statCode;
  int32_t maxRoll;
  double baseValue;
  double gradeStep;
  double rollStep;
};

}  // namespace game
