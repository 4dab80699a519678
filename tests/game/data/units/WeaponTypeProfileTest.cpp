/*
 * Checks the names, numbers, looks and shots that a profile gives for a weapon type, grade and
 * level. WeaponTypeProfile::Get picks the profile, and a type number without one leads to a shared
 * fallback. The four weapon types answer from tables by grade and level, while the player's type
 * follows the linked abilities and the worn weapon. Tests that need a player plug one in from a
 * local object, and the fixture clears the links afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/units/SniperRifleCatalogue.h"
#include "game/data/units/WeaponTypeProfile.h"
#include "tests/game/data/units/RecordingEquipment.h"

using testing::ElementsAre;

namespace game {
namespace {

const WeaponEffect& Row(int32_t row) { return WeaponEffectTable::all()[static_cast<size_t>(row)]; }

// Plays the player's part: until Plug is called, the profiles see no abilities. The Squad passes
// itself as owner of the link, which is why it is a Lifetime, and it must live as long as its
// stats are read.
struct Squad : eng::Lifetime {
  PlayerAbilitySet abilities;
  void Plug() {
    PlayerLinks::Set(nullptr, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
};

struct WeaponTypeProfileTest : testing::Test {
  eng::TestWorld world;
  // The links are static and can outlast a test, while several tests rely on starting without a
  // player. This runs after the test body's locals, Squad included, are destroyed.
  void TearDown() override { PlayerLinks::Clear(); }
};

TEST_F(WeaponTypeProfileTest, NamesKeysAndTitles) {
  const struct {
    WeaponType type;
    const char* displayName;
    const char* typeKey;
    std::array<const char*, 5> gradeNames;
    int32_t modelNumber;
  } kCases[] = {
      {WeaponType::Main, "플레이어", "Main", {"훈련병", "부사관", "장교", "사령관", "대장"}, 13},
      {WeaponType::AssaultRifle, "라이플", "AssaultRifle", {"FN FAL", "SCAR-L", "AK-47", "M4", "M249"}, 12},
      {WeaponType::ShotGun, "샷건", "ShotGun", {"Double Barrel", "M870", "M3", "M4 XM1014", "SPAS-12"}, 22},
      {WeaponType::SniperRifle,
       "스나이퍼",
       "SniperRifle",
       {"M21 SWS", "SSG 08", "M110 SASS", "PSG-1", "Barrett XM109"},
       11},
      {WeaponType::RocketLauncher,
       "로켓런쳐",
       "RocketLauncher",
       {"RPG-7D", "RPG-7V", "RPG-7", "SMAW", "Javelin"},
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typeKey);
    const WeaponTypeProfile& profile = WeaponTypeProfile::Get(c.type);
    EXPECT_EQ(profile.displayName, c.displayName);
    EXPECT_EQ(profile.typeKey, c.typeKey);
    for (int32_t grade = 0; grade < 5; ++grade) {
      EXPECT_EQ(profile.GetGradeName(grade), c.gradeNames[static_cast<size_t>(grade)]);
      EXPECT_EQ(profile.GetTitle(grade),
                "[" + std::string(c.displayName) + "] " + c.gradeNames[static_cast<size_t>(grade)]);
      // static_cast does not check the type, so a row may be added to this table only for a type
      // whose profile derives from GradedWeaponProfile.
      const auto& graded = static_cast<const GradedWeaponProfile&>(profile);
      EXPECT_EQ(graded.appearances[static_cast<size_t>(grade)].name, c.typeKey);
      EXPECT_EQ(graded.appearances[static_cast<size_t>(grade)].grade, grade);
      EXPECT_EQ(graded.appearances[static_cast<size_t>(grade)].modelIndex, c.modelNumber);
    }
  }
  EXPECT_EQ(WeaponTypeProfile::Get(WeaponType::ShotGun).GetTitle(1), "[샷건] M870");
  EXPECT_EQ(WeaponTypeProfile::Get(WeaponType::SniperRifle).GetTitle(3), "[스나이퍼] PSG-1");
  EXPECT_NE(dynamic_cast<const SniperRifleCatalogue*>(&WeaponTypeProfile::Get(WeaponType::SniperRifle)),
            nullptr);
  // This order differs from the type digit in unit codes, where the assault rifle is 1 and the
  // shotgun 2, so that digit can't index the list.
  EXPECT_THAT(WeaponTypeProfile::typeKeys,
              ElementsAre("Main", "ShotGun", "AssaultRifle", "SniperRifle", "RocketLauncher"));
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(WeaponTypeProfileTest, ATypeWithoutAProfileGetsTheFallback) {
  for (int32_t number : {5, 9, -1}) {
    SCOPED_TRACE(number);
    const WeaponTypeProfile& profile = WeaponTypeProfile::Get(static_cast<WeaponType>(number));
    EXPECT_EQ(&profile, &WeaponTypeProfile::Fallback());
    // The fallback reports type Main but carries the assault rifle's key and grade-0 shot, so its
    // type and its key do not agree.
    EXPECT_EQ(profile.GetWeaponType(), WeaponType::Main);
    EXPECT_EQ(profile.typeKey, "AssaultRifle");
    for (int32_t grade : {0, 3, 9}) EXPECT_EQ(profile.GetTitle(grade), "[??] 알수없음");
    EXPECT_EQ(profile.GetMagazineSize(2, 1), 1);
    EXPECT_FLOAT_EQ(profile.GetAttackSpeed(2, 1), 0);
    EXPECT_DOUBLE_EQ(profile.GetAttackDamage(2, 1), 0);
    EXPECT_FLOAT_EQ(profile.GetReloadTime(2, 1), 99);
    EXPECT_FLOAT_EQ(profile.GetExplodeRange(2, 1), 1);
    EXPECT_FLOAT_EQ(profile.GetShotDelay(), 0.016f);
    EXPECT_EQ(profile.GetProjectileSpec(2), Row(WeaponEffectTable::kAssaultRifle));
    EXPECT_EQ(&profile.GetAppearance(2), &UnitLook::DefaultLook());
  }
}

TEST_F(WeaponTypeProfileTest, UnitNumbersFromTheUnitTables) {
  const struct {
    WeaponType type;
    int32_t grade, level;
    int32_t magazine;
    float attackSpeed, reload, explodeRange, shotDelay;
  } kCases[] = {
      // The assault rifle doubles the magazine and fires 1.2 times as fast.
      {WeaponType::AssaultRifle, 0, 0, 6, 0.6f, 3.0f, 1.0f, 0.15f},
      {WeaponType::AssaultRifle, 4, 3, 40, 3.0f, 0.5f, 4.5f, 0.15f},
      // The rocket launcher's rate of fire reads the explode-range table (2.5 * 0.8).
      {WeaponType::RocketLauncher, 2, 1, 7, 2.0f, 1.9f, 3.75f, 0.35f},
      {WeaponType::ShotGun, 4, 3, 20, 2.5f, 0.5f, 5.4f, 0.2f},
      {WeaponType::SniperRifle, 1, 2, 8, 0.9f, 1.9f, 3.0f, 0.2f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " " << c.grade << "/" << c.level);
    const WeaponTypeProfile& profile = WeaponTypeProfile::Get(c.type);
    EXPECT_EQ(profile.GetWeaponType(), c.type);
    // For the assault rifle at 0/0, 6 is 2 * 3 and 0.6 is 1.2 * 0.5; at 4/3, its 40 and 3.0 are
    // the shotgun's 20 and 2.5 scaled the same way. Explosion ranges differ by type too: the
    // launcher's 3.75 is 1.5 times the table's 2.5, and the shotgun's 5.4 is 1.2 times the assault
    // rifle's 4.5.
    EXPECT_EQ(profile.GetMagazineSize(c.grade, c.level), c.magazine);
    EXPECT_FLOAT_EQ(profile.GetAttackSpeed(c.grade, c.level), c.attackSpeed);
    EXPECT_FLOAT_EQ(profile.GetReloadTime(c.grade, c.level), c.reload);
    EXPECT_FLOAT_EQ(profile.GetExplodeRange(c.grade, c.level), c.explodeRange);
    EXPECT_FLOAT_EQ(profile.GetShotDelay(), c.shotDelay);
  }
}

TEST_F(WeaponTypeProfileTest, UnitDamageGrowsWithThePlayersAttack) {
  const WeaponTypeProfile& rifle = WeaponTypeProfile::Get(WeaponType::AssaultRifle);
  EXPECT_DOUBLE_EQ(rifle.GetAttackDamage(4, 3), 300000000);  // no player: no attack
  Squad squad;
  squad.Plug();
  // Stat 1 is read as the attack, and a share of it is added to the table's damage. The share
  // depends on grade and level: half of 1000 adds 500 at 4/3, a hundredth adds 10 at 0/0, where
  // 100 becomes 110.
  squad.abilities.AddStat(StatValue(1, 1000), PlayerAbilitySet::kSourceEquipment);
  EXPECT_DOUBLE_EQ(rifle.GetAttackDamage(4, 3), 300000000 + 1000 * 0.5);
  EXPECT_DOUBLE_EQ(rifle.GetAttackDamage(0, 0), 100 + 1000 * 0.01);
}

TEST_F(WeaponTypeProfileTest, GradesAndLevelsOutsideTheTablesGetTheFallbacksAnswers) {
  const struct {
    WeaponType type;
    int32_t grade, level;
  } kCases[] = {
      {WeaponType::AssaultRifle, 5, 0},   {WeaponType::ShotGun, -1, 0},
      {WeaponType::SniperRifle, 0, 4},    {WeaponType::RocketLauncher, 2, -1},
      {WeaponType::RocketLauncher, 7, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " " << c.grade << "/" << c.level);
    const WeaponTypeProfile& profile = WeaponTypeProfile::Get(c.type);
    // The tables cover grades 0 to 4 and levels 0 to 3. One index outside is enough to get the
    // fallback's number; the nearest valid entry is not used.
    EXPECT_EQ(profile.GetMagazineSize(c.grade, c.level), 1);
    EXPECT_FLOAT_EQ(profile.GetAttackSpeed(c.grade, c.level), 0);
    EXPECT_DOUBLE_EQ(profile.GetAttackDamage(c.grade, c.level), 0);
    EXPECT_FLOAT_EQ(profile.GetReloadTime(c.grade, c.level), 99);
    EXPECT_FLOAT_EQ(profile.GetExplodeRange(c.grade, c.level), 1);
  }
  // Answers that depend on the grade alone keep more of the type: the title still names the
  // launcher, and the shot is the launcher's row 19, not the fallback's row 4. Only the look is
  // the shared default.
  const WeaponTypeProfile& launcher = WeaponTypeProfile::Get(WeaponType::RocketLauncher);
  EXPECT_EQ(launcher.GetGradeName(5), "알수없음");
  EXPECT_EQ(launcher.GetTitle(-1), "[로켓런쳐] 알수없음");
  EXPECT_EQ(&launcher.GetAppearance(5), &UnitLook::DefaultLook());
  EXPECT_EQ(launcher.GetProjectileSpec(7), Row(WeaponEffectTable::kRocketLauncher));  // its grade-0 shot
}

TEST_F(WeaponTypeProfileTest, ShotsByGrade) {
  const struct {
    WeaponType type;
    int32_t firstRow;
  } kCases[] = {
      {WeaponType::AssaultRifle, 4},
      {WeaponType::SniperRifle, 9},
      {WeaponType::ShotGun, 14},
      {WeaponType::RocketLauncher, 19},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(EnumName(c.type));
    const WeaponTypeProfile& profile = WeaponTypeProfile::Get(c.type);
    // Each type has five rows in a run, grade 0 first, so the sniper rifle's grade 4 is row 9 + 4
    // = 13. A grade past 4 goes back to the first row and is not held at 4.
    for (int32_t grade = 1; grade <= 4; ++grade)
      EXPECT_EQ(profile.GetProjectileSpec(grade), Row(c.firstRow + grade));
    for (int32_t grade : {0, 5, 7, -1}) EXPECT_EQ(profile.GetProjectileSpec(grade), Row(c.firstRow));
  }
  const WeaponTypeProfile& sniper = WeaponTypeProfile::Get(WeaponType::SniperRifle);
  EXPECT_EQ(sniper.GetProjectileSpec(4).bullet, "Bullet_Sniper_Gold");
  EXPECT_EQ(sniper.GetProjectileSpec(7).bullet, "Bullet_Sniper_White");
}

TEST_F(WeaponTypeProfileTest, LooksByGrade) {
  const UnitLook& look = WeaponTypeProfile::Get(WeaponType::SniperRifle).GetAppearance(2);
  EXPECT_EQ(look.body, std::optional<std::vector<int32_t>>(std::vector<int32_t>{0, 1}));
  EXPECT_EQ(look.head, std::optional<std::vector<int32_t>>(std::vector<int32_t>{11}));
  EXPECT_FALSE(look.headBasic.has_value());
  const UnitLook& shotgun = WeaponTypeProfile::Get(WeaponType::ShotGun).GetAppearance(1);
  EXPECT_EQ(shotgun.body, std::optional<std::vector<int32_t>>(std::vector<int32_t>{0, 4, 7}));
}

TEST_F(WeaponTypeProfileTest, ThePlayerFollowsItsAbilitiesAndEquippedWeapon) {
  // One reference serves the whole test while its answers change with the links and the worn
  // weapon, so the profile must look these up on each call and not keep them.
  const WeaponTypeProfile& player = WeaponTypeProfile::Get(WeaponType::Main);
  // No player, no weapon.
  EXPECT_EQ(player.GetWeaponType(), WeaponType::Main);
  EXPECT_FLOAT_EQ(player.GetShotDelay(), 0.016f);
  // Without a weapon the shot is the assault rifle's grade 4, row 4 + 4 = 8, although grade 0 is
  // asked for.
  EXPECT_EQ(player.GetProjectileSpec(0), Row(WeaponEffectTable::kAssaultRifle + 4));
  EXPECT_EQ(player.GetMagazineSize(3, 2), 5);
  EXPECT_FLOAT_EQ(player.GetReloadTime(3, 2), 0.1f);
  EXPECT_DOUBLE_EQ(player.GetAttackDamage(3, 2), 0);
  // Compared by address: each grade tried, even 7, gives the very look returned for grade 3.
  for (int32_t grade : {0, 2, 4, 7}) EXPECT_EQ(&player.GetAppearance(grade), &player.GetAppearance(3));
  EXPECT_EQ(player.GetAppearance(0).head, std::optional<std::vector<int32_t>>(std::vector<int32_t>{16}));

  Squad squad;
  squad.Plug();
  // Stats 1, 60 and 61 come out below as damage, attack speed and explosion range, with nothing
  // added from the unit tables.
  squad.abilities.AddStat(StatValue(1, 250), PlayerAbilitySet::kSourceEquipment);
  squad.abilities.AddStat(StatValue(60, 1.5), PlayerAbilitySet::kSourceEquipment);
  squad.abilities.AddStat(StatValue(61, 2.25), PlayerAbilitySet::kSourceEquipment);
  EXPECT_DOUBLE_EQ(player.GetAttackDamage(0, 0), 250);
  EXPECT_FLOAT_EQ(player.GetAttackSpeed(4, 3), 1.5f);
  EXPECT_FLOAT_EQ(player.GetExplodeRange(4, 3), 2.25f);

  {
    // The inner block destroys the equipment before the last two checks, which need it gone.
    fakes::RecordingEquipment equipment;
    equipment.Plug();
    EXPECT_EQ(player.GetWeaponType(), WeaponType::Main);  // nothing worn yet
    equipment.Wear(EquipItem::FromSaveText("12_3_1_1_013600610"));
    EXPECT_EQ(player.GetWeaponType(), WeaponType::ShotGun);
    EXPECT_FLOAT_EQ(player.GetShotDelay(), 0.2f);
    // The worn shotgun decides the run of rows, but the grade stays at 4: row 14 + 4 = 18.
    EXPECT_EQ(player.GetProjectileSpec(0), Row(WeaponEffectTable::kShotGun + 4));
    EXPECT_THAT(equipment.asked, testing::Each(1));  // only the weapon slot is asked
  }
  // The equipment is gone: no weapon again.
  EXPECT_EQ(player.GetWeaponType(), WeaponType::Main);
  EXPECT_EQ(player.GetProjectileSpec(0), Row(WeaponEffectTable::kAssaultRifle + 4));
}

}  // namespace
}  // namespace game
