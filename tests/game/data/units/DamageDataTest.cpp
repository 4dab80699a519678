/*
 * Checks the damage record as a value and as the payload of the game-wide damage event. Equality
 * takes in the tag, value, critical tier, attacker and target, and the Empty record is told apart
 * from a real blow by its value of -1. The event is raised under a tag, and a listener hears only
 * the tag it was added for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameEvents.h"
#include "game/data/units/DamageData.h"

namespace game {
namespace {

TEST(DamageDataTest, EmptyAndEquality) {
  EXPECT_EQ(DamageData::Empty.value, -1);
  EXPECT_EQ(DamageData::Empty.critical, 0);
  EXPECT_EQ(DamageData::Empty.attacker, nullptr);
  EXPECT_EQ(DamageData::Empty.target, nullptr);
  EXPECT_TRUE(DamageData::Empty.tag.empty());
  EXPECT_EQ(DamageData(nullptr, "", -1, 0), DamageData::Empty);

  // The variable's own address serves as a pointer that is not null.
  JUnit* someone = reinterpret_cast<JUnit*>(&someone);  // only compared, never used
  const DamageData blow(someone, "rifle", 30, 1);
  EXPECT_EQ(blow.target, nullptr);
  const struct {
    const char* name;
    DamageData other;
    bool equal;
  } kCases[] = {
      {"same", DamageData(someone, "rifle", 30, 1), true},
      {"value 0 is a blow", DamageData(nullptr, "", 0, 0), false},
      {"other tag", DamageData(someone, "rocket", 30, 1), false},
      {"other critical", DamageData(someone, "rifle", 30, 2), false},
      {"no attacker", DamageData(nullptr, "rifle", 30, 1), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.other == blow, c.equal);
  }
  // A blow of 0 damage is still a blow, so a test for Empty must not treat 0 as nothing.
  EXPECT_FALSE(DamageData(nullptr, "", 0, 0) == DamageData::Empty);
  // The constructor leaves the target null; setting it afterwards is enough to make two records
  // differ.
  DamageData aimed = blow;
  aimed.target = someone;
  EXPECT_FALSE(aimed == blow);
}

TEST(DamageDataTest, TextIsTheShortNumber) {
  eng::TestWorld world;
  EXPECT_EQ(DamageData(nullptr, "t", 1234, 0).ToString(), "1,234");
}

TEST(DamageDataTest, TheGameWideDamageEventCarriesIt) {
  eng::TestWorld world;
  std::vector<DamageData> heard;
  struct Journal : eng::Lifetime {
    std::vector<DamageData>* heard;
    void Hear(DamageData damage) { heard->push_back(damage); }
  } journal;
  journal.heard = &heard;
  GameEvents::Get().onDamage.AddListener("rifle", eng::Callback<DamageData>::Bind<&Journal::Hear>(&journal),
                                         false);
  GameEvents::Get().onDamage.Invoke("rifle", DamageData(nullptr, "rifle", 12, 2));
  GameEvents::Get().onDamage.Invoke("rocket", DamageData(nullptr, "rocket", 1, 0));
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], DamageData(nullptr, "rifle", 12, 2));
}

}  // namespace
}  // namespace game
