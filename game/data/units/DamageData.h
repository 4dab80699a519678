#pragma once
// One blow: who dealt it, to whom, under which damage tag, how much and how critical (0 a normal hit,
// 1 to 3 the three critical levels). Weapons build it, units take it, the damage numbers show it. A
// plain value; the units are not owned. A value equal to Empty stands for no damage.
#include <cstdint>
#include <string>

namespace game {

class JUnit;

struct DamageData {
  // The target stays empty. An empty tag is no tag.
  DamageData(JUnit* attacker, std::string tag, double value, int32_t critical);

  // No attacker, no tag, value -1, critical 0.
  static const DamageData Empty;

  // The value as the short number text.
  std::string ToString() const;

  // All five fields: the units as the same object, the tags as texts.
  friend bool operator==(const DamageData& a, const DamageData& b) {
    return a.critical == b.critical && a.attacker == b.attacker && a.target == b.target && a.tag == b.tag &&
           a.value == b.value;
  }

  int32_t critical;
  JUnit* attacker;
  JUnit* target = nullptr;
  std::string tag;
  double value;
};

}  // namespace game
