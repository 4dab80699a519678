/*
 * Checks how a character turns its saved text, levels, lock and unit into damage figures and
 * events. The fixture plugs a player's ability set into the player links, so stats handed over
 * with Give reach the attack damage, while the damage per second is asked for with an ability set
 * and an optional weapon. Units are fetched by code from a UnitManager. A journal attached by
 * Listen records in which order the two events are raised.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/units/Character.h"
#include "game/data/units/UnitManager.h"
#include "tests/game/data/units/RecordingEquipment.h"

using testing::ElementsAre;

namespace game {
namespace {

// A standalone player: its abilities and depth counter plugged into the player links.
struct Player : eng::Lifetime {
  MoveAmountController depth;
  PlayerAbilitySet abilities;
  // The links receive the addresses of the two members together with this object as owner, so a
  // Player must not be moved or copied into place after construction.
  Player() {
    PlayerLinks::Set(&depth, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
};

struct CharacterTest : testing::Test {
  eng::TestWorld world;
  // Declared before the character, so the links are set when the character is built and still
  // exist when it is destroyed.
  Player player;
  UnitManager units;
  Character character{3};
  std::vector<std::string> events;
  struct Journal : eng::Lifetime {
    std::vector<std::string>* events;
    void Changed() { events->push_back("changed"); }
    void UnitChanged() { events->push_back("unitChanged"); }
  } journal;
  // Only tests that look at events call this. The pointer is set before the callbacks are added
  // because both handlers write through it.
  void Listen() {
    journal.events = &events;
    character.changed.Add(eng::Bind<&Journal::Changed>(&journal));
    character.unitChanged.Add(eng::Bind<&Journal::UnitChanged>(&journal));
  }
  // Source 2 stands for the worn equipment.
  void Give(int32_t code, double value) { player.abilities.AddStat(StatValue(code, value), 2); }
};

TEST_F(CharacterTest, ANewCharacter) {
  EXPECT_EQ(character.index, 3);
  // The fields are soul level, coin level, lock flag and unit code, each closed by '#', with the
  // options' text after the last one. A code of -1 means no unit.
  EXPECT_EQ(character.ToText(), "0#0#1#-1#");
  EXPECT_TRUE(character.IsLocked());
  EXPECT_EQ(character.unit, nullptr);
  EXPECT_EQ(character.options.LineCount(), 0);
  EXPECT_EQ(character.GetAttackDamage(), 0);
  EXPECT_EQ(character.GetDps(player.abilities, nullptr), 0);
}

// The multiplier is 1 + level × rate / 100, with levels below 0 counted as 0. Level 10 gives 1 +
// 10 × 20 / 100 = 3. The rate stays at 20 up to level 19 and is higher at 20, where 1 + 20 ×
// 21.02142 / 100 = 5.204284.
TEST_F(CharacterTest, LevelMultiplier) {
  const struct {
    int32_t level;
    double rate, multiplier;
  } kCases[] = {
      {-4, 20, 1},
      {0, 20, 1},
      {1, 20, 1.2},
      {3, 20, 1.6},
      {10, 20, 3},
      {12, 20, 3.4},
      {19, 20, 4.8},
      {20, 21.02142, 5.2042840},
      {100, 101.1117875, 102.1117875},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    EXPECT_NEAR(Character::LevelRate(c.level), c.rate, 1e-6);
    EXPECT_NEAR(Character::LevelMultiplier(c.level), c.multiplier, 1e-6);
  }
  EXPECT_NEAR(Character::LevelMultiplier(20), 5.204, 5e-4);
  EXPECT_NEAR(Character::LevelMultiplier(100), 102.112, 5e-4);
}

TEST_F(CharacterTest, SavedTextRoundTripsWithItsUnit) {
  Listen();
  ASSERT_TRUE(character.LoadText("12#3#0#212#", &units));
  EXPECT_EQ(character.GetSoulLevel(), 12);
  EXPECT_EQ(character.GetCoinLevel(), 3);
  EXPECT_FALSE(character.IsLocked());
  ASSERT_NE(character.unit, nullptr);
  EXPECT_EQ(character.unit, units.GetUnit(212));
  EXPECT_EQ(character.options.LineCount(), 0);
  EXPECT_EQ(character.ToText(), "12#3#0#212#");
  // One load raises each event once, the unit's first, although several fields change.
  EXPECT_THAT(events, ElementsAre("unitChanged", "changed"));
  // With the player's attack at 0: 30000 × M(12) 3.4 × M(3) 1.6.
  EXPECT_NEAR(character.GetAttackDamage(), 163200, 1e-6);

  // The player's attack raises the unit's damage, and the levels multiply it.
  Give(1, 1000);
  // The 7% share of the player's attack is added before the levels multiply: (30000 + 70) × 5.44 =
  // 163580.8. The character is not reloaded, so the damage has to follow the stat by itself.
  EXPECT_NEAR(character.GetAttackDamage(), (30000 + 1000 * 0.07) * 3.4 * 1.6, 1e-6);
}

// A text needs four closed fields with readable numbers. If one is missing or unreadable, the read
// reports false and the whole character goes back to its new state, with nothing kept from the
// fields before the bad one.
TEST_F(CharacterTest, TextsAreReadTotally) {
  const struct {
    const char* text;
    const char* saved;
    bool read;
  } kCases[] = {
      {"5#x#0#-1#", "0#0#1#-1#", false},
      {"1#2#0", "0#0#1#-1#", false},
      {"", "0#0#1#-1#", false},
      {"a#0#0#-1#", "0#0#1#-1#", false},
      {"1#2#0#zz#", "0#0#1#-1#", false},
      {"1#2#0#-1##extra", "1#2#0#-1#", true},
      {"1#2#0#999#", "1#2#0#-1#", true},                              // no unit of that code
      {"1#2#true#-1#", "1#2#0#-1#", true},                            // only "1" locks
      {"20000#-3#0#-1#", "10000#0#0#-1#00000000000000000000", true},  // levels held to 0..10000
      {"25#0#0#-1#0000zz", "25#0#0#-1#0000", true},                   // bad options restart the options only
      {" 7#+2#0#1#", "7#2#0#1#", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Cleared for each case, so that a message logged for an earlier bad text cannot satisfy the
    // check below.
    world.log().Clear();
    Character one(0);
    // Filled with other values first, so a failed read has to show that it resets the character
    // and does not merely leave it untouched.
    one.LoadText("9#9#0#434#", &units);
    EXPECT_EQ(one.LoadText(c.text, &units), c.read);
    EXPECT_EQ(world.log().Contains("캐릭터 데이터를 읽을 수 없습니다"), !c.read);
    EXPECT_EQ(one.ToText(), c.saved);
  }
}

// Each level change raises "changed", a new unit raises "unitChanged", and unlocking raises
// neither.
TEST_F(CharacterTest, EventsOfTheLevelsTheLockAndTheUnit) {
  Listen();
  character.AddSoulLevel(2);
  character.AddCoinLevel(5);
  character.SetLocked(false);
  character.SetUnit(units.GetUnit(1));
  EXPECT_EQ(character.GetSoulLevel(), 2);
  EXPECT_EQ(character.GetCoinLevel(), 5);
  EXPECT_THAT(events, ElementsAre("changed", "changed", "unitChanged"));
  events.clear();
  // 2 + 18 brings the soul level to 20, where the options hold one line. This raises the first
  // "changed" of the list below, and Reset raises the other two events.
  character.AddSoulLevel(18);
  EXPECT_EQ(character.options.LineCount(), 1);  // the list listens to `changed`
  character.Reset();
  EXPECT_THAT(events, ElementsAre("changed", "unitChanged", "changed"));
  EXPECT_EQ(character.ToText(), "0#0#1#-1#");
}

TEST_F(CharacterTest, ALockedCharacterDealsNothingUnlessEveryoneCountsAsOpen) {
  character.SetUnit(units.GetUnit(1));
  EXPECT_EQ(character.GetAttackDamage(), 0);
  EXPECT_EQ(character.GetDps(player.abilities, nullptr), 0);
  // The switch makes the character count as open without SetLocked being called. At level 0 the
  // multiplier is 1, so the unit's plain 100 comes through.
  GameConfig::Get().testMaxValues = true;
  EXPECT_FALSE(character.IsLocked());
  EXPECT_DOUBLE_EQ(character.GetAttackDamage(), 100);
  // The config is reached through a shared accessor, so the switch is put back by hand. The checks
  // above are EXPECTs, which carry on after a failure, so this line is still reached.
  GameConfig::Get().testMaxValues = false;
}

TEST_F(CharacterTest, DpsOfAMercenary) {
  character.SetLocked(false);
  character.SetUnit(units.GetUnit(1));  // grade 0 assault rifle: magazine 6, reload 3, speed 0.6, range 1
  // Fresh abilities: 100 / (3 + 0.6 × 6) × 6 × 1.
  EXPECT_NEAR(character.GetDps(player.abilities, nullptr), 90.909, 1e-3);
  EXPECT_NEAR(character.GetDps(player.abilities, nullptr), 100 * 6 / (3 + 0.6 * 6), 1e-4);

  // The reload cut, the speed bonus, the explosion bonus and the expected critical factor.
  Give(67, 50);   // 0.5
  Give(25, 100);  // 2
  Give(66, 50);   // 1.5
  Give(50, 20);   // 0.2 × V(51) 1.5 + 1
  // Multiplied as floats and only then widened. The double 0.6 differs from this value by about
  // 2e-8, which the 1e-9 tolerance below would notice.
  const double speed = static_cast<double>(0.5f * 1.2f);
  const double rate = 6 / (0.5 * 3 + (speed / 2) * 6) * 1;
  // With the numbers filled in: 6 / (1.5 + 0.3 × 6) = 1.818 rounds per second, and 100 × 1.818 ×
  // 1.5 × 1.3 is about 354.5.
  EXPECT_NEAR(character.GetDps(player.abilities, nullptr), 100 * rate * 1.5 * (0.2 * 1.5 + 1), 1e-9);
  // Another set of abilities gives another estimate.
  UnitAbilitySet none;
  // The set passed in decides the result, not the player's set or the one used in the call before.
  EXPECT_EQ(character.GetDps(none, nullptr), 0);
}

TEST_F(CharacterTest, DpsOfThePlayersOwnCharacterFollowsItsWeapon) {
  character.SetLocked(false);
  character.SetUnit(units.GetUnit(0));
  character.AddSoulLevel(1);  // M 1.2
  Give(1, 1000);
  Give(60, 2);
  Give(61, 3);
  // No weapon worn: the Main type leaves both values as they are.
  EXPECT_NEAR(character.GetDps(player.abilities, nullptr), 1000 * 1.2 * 2 * 3, 1e-9);

  fakes::RecordingEquipment equipment;
  equipment.Plug();
  equipment.Wear(std::make_unique<EquipItem>(12, 0, 0, 1));  // a shotgun
  // Both stats are divided by the shotgun's factors: 1200 × 2.3364 × 2 is about 5607.5, against
  // 7200 without a weapon.
  const double shotgun = 1000 * 1.2 * (2 / static_cast<double>(0.856f)) * (3 / static_cast<double>(1.5f));
  EXPECT_NEAR(character.GetDps(player.abilities, nullptr), shotgun, 1e-9);

  const EquipItem rifle(11, 0, 0, 1);
  const EquipItem armour(3, 0, 0, 1);
  // The rifle passed in takes the place of the worn shotgun for this estimate: 1200 × 1.6667 ×
  // 3.3333 is about 6666.7.
  const double rifle_dps = 1000 * 1.2 * (2 / static_cast<double>(1.2f)) * (3 / static_cast<double>(0.9f));
  EXPECT_NEAR(character.GetDps(player.abilities, &rifle), rifle_dps, 1e-9);
  EXPECT_NEAR(character.GetDps(player.abilities, &armour), shotgun, 1e-9);  // not in the weapon slot
}

// The value is divided by the type's factor, so a larger factor gives a smaller result: 3 / 1.2 =
// 2.5 for the assault rifle's speed.
TEST_F(CharacterTest, TypeFactors) {
  const struct {
    WeaponType type;
    float speed, range;
  } kCases[] = {
      {WeaponType::AssaultRifle, 1.2f, 0.9f},
      {WeaponType::ShotGun, 0.856f, 1.5f},
      {WeaponType::SniperRifle, 0.924f, 1.25f},
      {WeaponType::RocketLauncher, 0.8f, 1.7f},
      {WeaponType::Main, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(EnumName(c.type));
    // The float factor is widened before the division, because a quotient computed in float would
    // be too coarse for EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(Character::AttackSpeedTypeFactor(c.type, 3), 3 / static_cast<double>(c.speed));
    EXPECT_DOUBLE_EQ(Character::ExplodeRangeTypeFactor(c.type, 3), 3 / static_cast<double>(c.range));
  }
}

}  // namespace
}  // namespace game
