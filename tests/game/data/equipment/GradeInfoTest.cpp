/*
 * Checks the lookup from grade number to letter and colour gradient. A registered entry wins, then
 * the built-in letter without a gradient for grades 0 to 9, then one shared default. Registrations
 * belong to the current world, so the tests work inside one and the last test swaps worlds to show
 * that nothing carries over.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/GradeInfo.h"

namespace game {
namespace {

struct GradeInfoTest : testing::Test {
  eng::TestWorld world;
  // What the game manager's start sequence does with its ten grade fields.
  static void RegisterGrades() {
    for (int32_t g = 0; g < GradeInfo::kGradeCount; ++g)
      GradeInfo::Register(g, GradeInfo::kLetters[static_cast<size_t>(g)], GradeInfo::StandardGradient(g));
  }
};

TEST_F(GradeInfoTest, LettersAreKnownBeforeStartWithoutGradients) {
  const char* kWant[] = {"D", "C", "B", "A", "S", "R", "L", "U", "X", "Z"};
  for (int32_t g = 0; g < 10; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(GradeInfo::Get(g).name, kWant[g]);
    EXPECT_FALSE(GradeInfo::Get(g).colorGradient.has_value());
    // Without a gradient the colour falls back to white, so text can be tinted before any
    // registration.
    EXPECT_EQ(GradeInfo::Get(g).TopLeftColor(), eng::Color::White());
    EXPECT_FALSE(GradeInfo::IsRegistered(g));
  }
}

TEST_F(GradeInfoTest, RegisteredGradesCarryTheirLettersAndGradients) {
  RegisterGrades();
  const char* kWant[] = {"D", "C", "B", "A", "S", "R", "L", "U", "X", "Z"};
  std::set<std::string> distinct;
  for (int32_t g = 0; g < 10; ++g) {
    SCOPED_TRACE(g);
    const GradeInfo& info = GradeInfo::Get(g);
    EXPECT_EQ(info.name, kWant[g]);
    // Must stop the test here, since the lines below read the gradient.
    ASSERT_TRUE(info.colorGradient.has_value());
    EXPECT_EQ(*info.colorGradient, GradeInfo::StandardGradient(g));
    EXPECT_EQ(info.TopLeftColor(), GradeInfo::StandardGradient(g).topLeft);
    // Joins the top and bottom left colours into one key; ten different keys mean that no two
    // grades look alike.
    distinct.insert(info.TopLeftColor().ToHtmlRGB() + info.colorGradient->bottomLeft.ToHtmlRGB());
  }
  EXPECT_EQ(distinct.size(), 10u);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(GradeInfoTest, NumbersWithoutAnEntryGiveDefault) {
  RegisterGrades();
  for (int32_t g : {10, -1, 99}) {
    SCOPED_TRACE(g);
    // Compares addresses, so all unknown numbers must share the one default object.
    EXPECT_EQ(&GradeInfo::Get(g), &GradeInfo::Default());
    EXPECT_EQ(GradeInfo::Get(g).name, "");
    EXPECT_FALSE(GradeInfo::Get(g).colorGradient.has_value());
  }
}

TEST_F(GradeInfoTest, ASecondRegistrationIsRefusedAndTheFirstStays) {
  const eng::ColorGradient red{eng::Color::Red(), eng::Color::Red(), eng::Color::Red(), eng::Color::Red()};
  GradeInfo::Register(4, "S", GradeInfo::StandardGradient(4));
  // The grade number is the key. The second entry differs in both letter and gradient, so the
  // checks below would notice either being overwritten.
  GradeInfo::Register(4, "Q", red);
  EXPECT_EQ(world.log().Count("An item with the same key has already been added. Key: 4"), 1);
  EXPECT_EQ(GradeInfo::Get(4).name, "S");
  EXPECT_EQ(*GradeInfo::Get(4).colorGradient, GradeInfo::StandardGradient(4));
  // A grade outside 0..9 can be registered like any other.
  GradeInfo::Register(10, "?", std::nullopt);
  EXPECT_EQ(GradeInfo::Get(10).name, "?");
}

// Uses no fixture, because the first world has to end before the second begins; the inner block
// does that.
TEST(GradeInfoWorldTest, EveryWorldStartsWithoutRegistrations) {
  {
    eng::TestWorld first;
    GradeInfo::Register(0, "X", std::nullopt);
    EXPECT_EQ(GradeInfo::Get(0).name, "X");
  }
  eng::TestWorld second;
  // The letter is D again, from the built-in list, and not the X registered in the first world.
  EXPECT_EQ(GradeInfo::Get(0).name, "D");
  EXPECT_FALSE(GradeInfo::IsRegistered(0));
}

}  // namespace
}  // namespace game
