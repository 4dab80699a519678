#pragma once
// A player for the weapon tests: its damage rolls come from a script (kind -1 takes the next scripted
// kind, 0 when the script is used up), the amount is the rate times (1 + kind), and every request is
// recorded.
#include <deque>
#include <string>
#include <vector>

#include "game/combat/JUnit.h"
#include "game/combat/PlayerUnit.h"

namespace game {

class ScriptedPlayer : public JUnit {
  ENG_COMPONENT(ScriptedPlayer)

 public:
  static void Fields(eng::FieldList<Self> f) {
    JUnit::Fields(f);
    f(&Self::kinds, &Self::requests);
  }

  struct Request {
    std::string text;
    double rate;
    int32_t kind;
  };

  DamageData GetDamage(const std::string& text, double rate, int32_t kind) override {
    requests.push_back({text, rate, kind});
    if (kind < 0) {
      kind = kinds.empty() ? 0 : kinds.front();
      if (!kinds.empty()) kinds.pop_front();
    }
    return DamageData(this, text, rate * (1 + kind), kind);
  }
  // Plugs the player in for the weapons.
  void Plug() { PlayerUnit::Set(this, eng::CallbackOwner::Of(this)); }

  std::deque<int32_t> kinds;
  std::vector<Request> requests;
};

}  // namespace game
