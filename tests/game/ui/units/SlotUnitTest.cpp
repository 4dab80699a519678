// The unit cell and the two grade-chance displays, drawn from real units and driven by the engine's
// clock.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/units/UnitManager.h"

namespace game {
namespace {

// Builds unit cells and rate displays with the content builders, gives them units, counts or
// rates, and reads back what their widgets hold. The constructor sets up the canvas, the sprite
// atlas and the five grade gradients before a test builds a slot, because drawing a unit needs its
// sprite and its gradient. Members are built in order of declaration, so world has to stay ahead
// of ui and canvas. Game time passes where a test calls world.RunFor, which lets the effect tests
// check either side of an exact moment.
struct SlotUnitTest : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject& canvas = world.Spawn("Canvas");
  UnitManager units;
  std::shared_ptr<eng::SpriteAtlas> atlas;
  SlotUnitTest() {
    content::MakeCanvas(canvas, 0);
    atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_Character");
    AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_Character, atlas);
    for (int g = 0; g < 5; ++g)
      GradeInfo::Register(g, GradeInfo::kLetters[g], GradeInfo::StandardGradient(g));
  }
  // The pointer is dereferenced at once, so grade, tier and type must name a unit the manager
  // holds.
  UnitItem& Unit(int grade, int tier, WeaponType type) {
    return *units.GetUnit(UnitItem::MakeCode(grade, tier, type));
  }
  static eng::Color Grey() { return {Slot_Unit::kGrey, Slot_Unit::kGrey, Slot_Unit::kGrey, 1}; }
};

// Counts each star's own flag and not its visibility on screen, so a star left on inside a hidden
// slot still counts.
int StarsShown(const Slot_Unit& slot) {
  int n = 0;
  for (const auto& star : slot.stars) n += star->activeSelf() ? 1 : 0;
  return n;
}

TEST_F(SlotUnitTest, DrawsTheUnitsPictureGradeAndStars) {
  // The tier sets the number of stars. The icon name is made of the weapon type and the grade, so
  // the tier plays no part in it: grade 4, tier 3 gives RocketLauncher_Grade_4 with three stars.
  const struct {
    int grade, tier;
    WeaponType type;
    const char* icon;
    int stars;
  } kCases[] = {
      {2, 2, WeaponType::ShotGun, "ShotGun_Grade_2", 2},
      {0, 0, WeaponType::AssaultRifle, "AssaultRifle_Grade_0", 0},
      {4, 3, WeaponType::RocketLauncher, "RocketLauncher_Grade_4", 3},
      {3, 1, WeaponType::SniperRifle, "SniperRifle_Grade_3", 1},
  };
  Slot_Unit& slot = content::BuildSlotUnit(canvas, "Slot");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.icon);
    // The atlas starts without this sprite; it has to be added before SetSlot looks the icon up by
    // name.
    eng::SpritePtr sprite = atlas->Add(c.icon, {64, 64});
    slot.SetSlot(&Unit(c.grade, c.tier, c.type));
    EXPECT_TRUE(ui.IsShown("Canvas/Slot"));
    EXPECT_EQ(slot.Icon->sprite(), sprite);
    EXPECT_EQ(ui.Text("Canvas/Slot/textInfo"), GradeInfo::kLetters[c.grade]);
    // The gradient belongs to StyledText, not to the type the slot holds, hence the cast. The
    // assertion ends the test before a null pointer is used.
    auto* name = dynamic_cast<eng::StyledText*>(slot.textInfo.Get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colorGradient(), GradeInfo::StandardGradient(c.grade));
    // The background takes one flat colour, the top left corner of the grade's gradient.
    EXPECT_EQ(slot.colorBG->color(), GradeInfo::StandardGradient(c.grade).topLeft);
    EXPECT_EQ(StarsShown(slot), c.stars);
  }
}

TEST_F(SlotUnitTest, AmountTextAndGreyOutFollowTheAmount) {
  const struct {
    int amount;
    const char* text;
    // Zero comes again at the end so that the same slot also has to turn from active back to grey.
    // 1234 checks the thousands separator.
    bool active;
  } kCases[] = {{0, "0", false}, {1, "1", true}, {1234, "1,234", true}, {0, "0", false}};
  Slot_Unit& slot = content::BuildSlotUnit(canvas, "Slot");
  UnitItem& unit = Unit(1, 0, WeaponType::ShotGun);
  slot.SetSlot(&unit);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.amount);
    unit.SetCount(c.amount);
    slot.UpdateAmount();
    EXPECT_EQ(slot.IsActive(), c.active);
    EXPECT_EQ(ui.Text("Canvas/Slot/textAmount"), c.text);
    EXPECT_EQ(slot.imageNotActive->activeSelf(), !c.active);
    const eng::Color want = c.active ? eng::Color(1, 1, 1, 1) : Grey();
    EXPECT_EQ(slot.textAmount->color(), want);
    EXPECT_EQ(slot.textInfo->color(), want);
  }
  // A caller may force the look against the amount; the amount text stays.
  slot.SetSlotActive(false);
  EXPECT_TRUE(slot.imageNotActive->activeSelf());
  EXPECT_EQ(slot.textInfo->color(), Grey());
}

TEST_F(SlotUnitTest, NoUnitHidesTheSlotWithAnEmptyNameUntilTheNextUnit) {
  Slot_Unit& slot = content::BuildSlotUnit(canvas, "Slot");
  slot.SetSlot(&Unit(3, 2, WeaponType::ShotGun));
  slot.SetSlot(nullptr);
  EXPECT_EQ(slot.Unit(), nullptr);
  EXPECT_FALSE(slot.gameObject().activeSelf());
  EXPECT_EQ(slot.textInfo->text(), "");
  // The slot last drew a unit with two stars. This one has one, so the star left over must be
  // switched off again.
  slot.SetSlot(&Unit(0, 1, WeaponType::SniperRifle));
  EXPECT_TRUE(slot.gameObject().activeSelf());
  EXPECT_EQ(slot.textInfo->text(), "D");
  EXPECT_EQ(StarsShown(slot), 1);
}

TEST_F(SlotUnitTest, EachLevelUpEffectSchedulesItsOwnHidingInGameTime) {
  Slot_Unit& slot = content::BuildSlotUnit(canvas, "Slot");
  slot.SetSlot(&Unit(0, 0, WeaponType::ShotGun));
  eng::SceneObject& effect = *slot.effectLevelUp;
  // A power of two, so the steps add up without rounding error and the checks one step before and
  // after the due time are exact.
  constexpr double kStep = 1.0 / 32;
  slot.ActiveEffectLevelUp();
  world.RunFor(0.5, kStep);
  slot.ActiveEffectLevelUp();
  // The first hiding is due at 1 s and the clock now stops at 1 - 1/32 s, one step short of it.
  world.RunFor(0.5 - kStep, kStep);
  EXPECT_TRUE(effect.activeSelf());
  world.RunFor(2 * kStep, kStep);
  EXPECT_FALSE(effect.activeSelf()) << "the first hiding ends the second effect early";
  // The second effect's own hiding is still due half a second later.
  effect.SetActive(true);
  // The second effect began at 0.5 s, so its hiding is due at 1.5 s. The clock goes from 1 + 1/32
  // s to just past that.
  world.RunFor(0.5, kStep);
  EXPECT_FALSE(effect.activeSelf());
  // Hiding the slot does not stop the hiding; it runs on the framework's task object.
  slot.ActiveEffectLevelUp();
  slot.gameObject().SetActive(false);
  world.RunFor(1 + kStep, kStep);
  EXPECT_FALSE(effect.activeSelf());
}

TEST_F(SlotUnitTest, ALevelUpEffectStaysWhileTheTaskObjectIsInactive) {
  Slot_Unit& slot = content::BuildSlotUnit(canvas, "Slot");
  JCoroutineManager::Instance()->gameObject().SetActive(false);
  slot.ActiveEffectLevelUp();
  // Two seconds is twice the delay after which the hiding would come with the task object active.
  world.RunFor(2);
  EXPECT_TRUE(slot.effectLevelUp->activeSelf());
  JCoroutineManager::Instance()->gameObject().SetActive(true);
}

TEST_F(SlotUnitTest, GradeRatePackageWritesEachRateAsItsDefaultTextWithPercent) {
  GradeRatePackage& package = content::BuildGradeRatePackage(canvas, "Rates", 5);
  // The floats must print in their short form: 1.9f as 1.9, without the digits of its binary
  // value, and 88 without decimals.
  const std::array<float, 5> row{88, 1.9f, 0.01f, 0, 79.99f};
  package.SetRate(row);
  const char* want[] = {"88%", "1.9%", "0.01%", "0%", "79.99%"};
  for (int g = 0; g < 5; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(package.textRates[g]->text(), want[g]);
  }
  // A shorter row leaves the texts past it; a longer one fills only the texts there are.
  const std::array<float, 2> two{5, 95};
  package.SetRate(two);
  EXPECT_EQ(package.textRates[1]->text(), "95%");
  EXPECT_EQ(package.textRates[2]->text(), "0.01%");
  // Five texts take the first five values, so the last text shows 5 and the values 6 to 10 are
  // dropped.
  const std::array<float, 10> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  package.SetRate(ten);
  EXPECT_EQ(package.textRates[4]->text(), "5%");
}

TEST_F(SlotUnitTest, SlotRateShowsTwoDecimalsAndMarksTheDirection) {
  const struct {
    float current, next;
    const char* now;
    const char* then;
    bool up, down;
  } kCases[] = {
      {0.1f, 88, "0.10%", "88.00%", true, false},
      {5, 5, "5.00%", "5.00%", false, false},
      {0, 0.01f, "0.00%", "0.01%", true, false},
      {12.5f, 3, "12.50%", "3.00%", false, true},
  };
  Slot_Rate& slot = content::BuildSlotRate(canvas, "Rate");
  slot.SetName("A", GradeInfo::Get(3).colorGradient);
  EXPECT_EQ(slot.textName->text(), "A");
  EXPECT_EQ(slot.textName->colorGradient(), GradeInfo::StandardGradient(3));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.now);
    slot.SetRate(c.current, c.next);
    EXPECT_EQ(slot.textValue->text(), c.now);
    EXPECT_EQ(slot.textValue_Next->text(), c.then);
    EXPECT_EQ(slot.icon_Up->activeSelf(), c.up);
    EXPECT_EQ(slot.icon_Down->activeSelf(), c.down);
  }
}

}  // namespace
}  // namespace game
