/*
 * Exercises single unit records first, then the manager that holds one record for each grade,
 * level and weapon type, plus a separate one for the player. The counts are the state that
 * changes: setting one announces the unit's code through an event shared by the class, and the
 * manager saves and loads them as one text in the save registry. The tests feed that text or the
 * manager's own calls, then compare the counts and the announced codes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;

namespace game {
namespace {

struct UnitTest : testing::Test {
  eng::TestWorld world;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  std::vector<int32_t> announced;
  // Every count set, by code.
  void Listen() {
    // The event belongs to UnitItem, not to one unit, so a single listener hears records inside
    // and outside a manager, from this call on.
    UnitItem::countChanged().AddListener([this](int32_t code) { announced.push_back(code); });
  }
  // The player's record is not among units(), so it does not appear here. Only zero is left out; a
  // negative count is kept.
  std::map<int32_t, int32_t> NonZeroCounts(const UnitManager& manager) const {
    std::map<int32_t, int32_t> counts;
    for (const auto& unit : manager.units())
      if (unit->GetCount() != 0) counts[unit->GetCode()] = unit->GetCount();
    return counts;
  }
};

// --- The unit record ---

TEST_F(UnitTest, CodesAndTitles) {
  const struct {
    int32_t grade, level;
    WeaponType type;
    int32_t code;
    const char* title;
  } kCases[] = {
      {2, 1, WeaponType::ShotGun, 212, "[샷건] M3"},
      {4, 3, WeaponType::RocketLauncher, 434, "[로켓런쳐] Javelin"},
      {0, 0, WeaponType::AssaultRifle, 1, "[라이플] FN FAL"},
      {0, 0, WeaponType::Main, 0, "[플레이어] 훈련병"},
      {3, 2, WeaponType::SniperRifle, 323, "[스나이퍼] PSG-1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    // The code is grade * 100 + level * 10 + type number: grade 2, level 1, shotgun (2) gives 212.
    // The title follows type and grade; the level does not show in it.
    EXPECT_EQ(UnitItem::MakeCode(c.grade, c.level, c.type), c.code);
    const UnitItem unit(c.grade, c.level, c.type);
    EXPECT_EQ(unit.GetCode(), c.code);
    EXPECT_EQ(unit.GetTitle(), c.title);
    EXPECT_EQ(unit.typeProfile, &WeaponTypeProfile::Get(c.type));
    EXPECT_EQ(unit.GetCount(), 0);
  }
}

TEST_F(UnitTest, NumbersComeFromTheTypeProfile) {
  const UnitItem rifle(0, 0, WeaponType::AssaultRifle);
  EXPECT_EQ(rifle.GetMagazineSize(), 6);
  EXPECT_FLOAT_EQ(rifle.GetAttackSpeed(), 0.6f);
  EXPECT_FLOAT_EQ(rifle.GetShotDelay(), 0.15f);
  const UnitItem launcher(2, 1, WeaponType::RocketLauncher);
  EXPECT_FLOAT_EQ(launcher.GetAttackSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(launcher.GetExplodeRange(), 3.75f);
  EXPECT_FLOAT_EQ(launcher.GetReloadTime(), 1.9f);
  EXPECT_DOUBLE_EQ(launcher.GetAttackDamage(), 30000);
  EXPECT_EQ(launcher.GetProjectileSpec(), WeaponEffectTable::all()[21]);
  EXPECT_EQ(&launcher.GetAppearance(), &launcher.typeProfile->GetAppearance(2));
  EXPECT_FLOAT_EQ(launcher.GetMoveSpeedShare(), 1);

  // The player's own unit: no weapon worn.
  const UnitItem player(0, 0, WeaponType::Main);
  EXPECT_EQ(player.typeProfile->GetWeaponType(), WeaponType::Main);
  EXPECT_FLOAT_EQ(player.GetShotDelay(), 0.016f);
  EXPECT_EQ(player.GetProjectileSpec(), WeaponEffectTable::all()[8]);  // the assault rifle's grade 4
}

TEST_F(UnitTest, EverySetCountIsAnnounced) {
  Listen();
  UnitItem unit(1, 2, WeaponType::SniperRifle);
  unit.SetCount(3);
  unit.SetCount(3);  // the same value again
  unit.SetCount(0);
  // SetCount does not skip an unchanged value, so a listener must accept repeats.
  EXPECT_THAT(announced, ElementsAre(123, 123, 123));
  EXPECT_EQ(unit.GetCount(), 0);
}

TEST_F(UnitTest, SlotDisplay) {
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_Character");
  atlas->Add("AssaultRifle_Grade_4", {64, 64});
  // The slot icon is found through this registry, so the atlas is registered under its code first.
  // The sprite name joins type key and grade, without the level.
  AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_Character, atlas);
  const UnitItem unit(4, 1, WeaponType::AssaultRifle);
  EXPECT_EQ(unit.GetIconName(), "AssaultRifle_Grade_4");
  EXPECT_EQ(unit.GetSlotIcon(), atlas->GetSprite("AssaultRifle_Grade_4"));
  EXPECT_EQ(unit.GetSlotText(), "S");
  EXPECT_EQ(unit.GetSlotColor(), GradeInfo::Get(4).TopLeftColor());
  EXPECT_EQ(UnitItem(2, 0, WeaponType::ShotGun).GetIconName(), "ShotGun_Grade_2");
}

TEST_F(UnitTest, AUnitNoManagerMadeHasNoNeighbours) {
  const UnitItem unit(1, 1, WeaponType::ShotGun);
  EXPECT_EQ(unit.GetPreviousLevel(), nullptr);
  EXPECT_EQ(unit.GetNextLevel(), nullptr);
}

// --- The manager ---

TEST_F(UnitTest, TheCollectionInItsOrder) {
  UnitManager manager;
  // 5 grades, 4 levels and 4 weapon types make 80. The level runs fastest, then the type, then the
  // grade: 1, 11, 21, 31, then 2, and 101 only after 34.
  ASSERT_EQ(manager.units().size(), 80u);
  std::vector<int32_t> codes;
  for (const auto& unit : manager.units()) codes.push_back(unit->GetCode());
  EXPECT_THAT(std::vector<int32_t>(codes.begin(), codes.begin() + 18),
              ElementsAre(1, 11, 21, 31, 2, 12, 22, 32, 3, 13, 23, 33, 4, 14, 24, 34, 101, 111));
  EXPECT_EQ(codes.back(), 434);
  EXPECT_EQ(manager.mainUnit().GetCode(), 0);
  EXPECT_EQ(manager.mainUnit().GetUnitType(), WeaponType::Main);

  manager.SaveData();
  const std::string text = registry.GetText(SaveKeys::Units);
  EXPECT_TRUE(text.starts_with("{1,0,11,0,21,0,31,0,2,0,12,0,")) << text;
  EXPECT_TRUE(text.ends_with(",424,0,434,0}")) << text;
  const auto items = TextUtil::ParseList(text);
  ASSERT_TRUE(items);
  EXPECT_EQ(items->size(), 160u);
}

TEST_F(UnitTest, FindsUnitsByCode) {
  UnitManager manager;
  // Codes ending in 0 give the player's record, whatever the other digits here. The codes below
  // end in another digit but lie outside the collection: 435 has type 5, 1001 has grade 10.
  for (int32_t code : {0, 10, 300, 440, -10}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(manager.GetUnit(code), &manager.mainUnit());
  }
  for (int32_t code : {5, 9, 435, -1, 1001}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(manager.GetUnit(code), nullptr);
  }
  const UnitItem* unit = manager.GetUnit(433);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetGrade(), 4);
  EXPECT_EQ(unit->GetLevel(), 3);
  EXPECT_EQ(unit->GetUnitType(), WeaponType::SniperRifle);
}

TEST_F(UnitTest, NeighbouringLevels) {
  UnitManager manager;
  UnitItem* level0 = manager.GetUnit(102);
  UnitItem* level1 = manager.GetUnit(112);
  UnitItem* level3 = manager.GetUnit(132);
  EXPECT_EQ(level0->GetPreviousLevel(), nullptr);
  EXPECT_EQ(level0->GetNextLevel(), level1);
  EXPECT_EQ(level1->GetPreviousLevel(), level0);
  EXPECT_EQ(level3->GetNextLevel(), nullptr);
  EXPECT_EQ(level3->GetPreviousLevel(), manager.GetUnit(122));
  // The player's unit asks for code 10, which ends in 0: it finds itself.
  EXPECT_EQ(manager.mainUnit().GetNextLevel(), &manager.mainUnit());
  // GetUnit(-10) gives the player's record, yet level 0 has no previous level.
  EXPECT_EQ(manager.mainUnit().GetPreviousLevel(), nullptr);
}

// The text is read as pairs of code and count, and the first readable count for a code wins: in
// {101,2,5,9,101,7} the last 7 is ignored. An unreadable pair is logged and leaves its code open,
// so {1,x,1,6} gives 6. A number outside the collection is passed over without an error.
TEST_F(UnitTest, LoadsCountsTotally) {
  const struct {
    const char* text;
    std::map<int32_t, int32_t> counts;
    const char* log;  // a logged error, or null for none
  } kCases[] = {
      {"", {}, nullptr},  // a new player
      {"{}", {}, nullptr},
      {"{101,2,5,9,101,7}", {{101, 2}}, nullptr},  // outside the collection, then read before
      {"{1,3,440,9,434,12}", {{1, 3}, {434, 12}}, nullptr},
      {"{1,x,2,4}", {{2, 4}}, "용병 수량 데이터를 읽을 수 없습니다 : x"},
      {"{y,5,2,4}", {{2, 4}}, "용병 수량 데이터를 읽을 수 없습니다 : y"},
      {"{1,2147483648,2,4}", {{2, 4}}, "용병 수량 데이터를 읽을 수 없습니다 : 2147483648"},
      {"{1,x,1,6}", {{1, 6}}, "용병 수량 데이터를 읽을 수 없습니다 : x"},  // an unread code is read later
      {"{1,3,2}", {{1, 3}}, "용병 수량 데이터에 수량이 없습니다 : 2"},     // a dangling code
      {"{1,3,5}", {{1, 3}}, nullptr},
      {"{1,3,1}", {{1, 3}}, nullptr},  // a dangling code read before
      {"{1,3,z}", {{1, 3}}, "용병 수량 데이터를 읽을 수 없습니다 : z"},  // a dangling code that is no code
      {"{,,2,-4}", {{2, -4}}, "용병 수량 데이터를 읽을 수 없습니다 : "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // One world serves all rows, so errors of the row before must go, or a row expecting none
    // would fail.
    world.log().Clear();
    UnitManager manager;
    for (const auto& unit : manager.units()) unit->SetCount(99);  // a load replaces every count
    // GetUnit(440) leads to this record, so the 7 also shows that a load does not write through
    // such a code.
    manager.mainUnit().SetCount(7);
    registry.SetText(SaveKeys::Units, c.text);
    manager.LoadData();
    EXPECT_EQ(NonZeroCounts(manager), c.counts);
    EXPECT_EQ(manager.mainUnit().GetCount(), 7);  // never saved, never loaded
    if (c.log)
      EXPECT_TRUE(world.log().Contains(c.log));
    else
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
  }
}

TEST_F(UnitTest, ALoadAnnouncesEveryKind) {
  UnitManager manager;
  registry.SetText(SaveKeys::Units, "{101,2,5,9,101,7}");
  Listen();
  manager.LoadData();
  // 80 calls with 80 different codes mean one announcement for each kind: 101 from the text, then
  // the 79 others.
  ASSERT_EQ(announced.size(), 80u);
  EXPECT_EQ(announced.front(), 101);  // the text first, then the kinds it did not set in order
  EXPECT_EQ(announced[1], 1);
  EXPECT_EQ(announced.back(), 434);
  EXPECT_EQ(std::set<int32_t>(announced.begin(), announced.end()).size(), 80u);
}

TEST_F(UnitTest, AddedUnitsSurviveASave) {
  UnitManager manager;
  Listen();
  manager.AddUnits({{101, 2}, {3, 1}, {5, 4}, {0, 1}, {101, 1}});
  // Amounts are added, and each accepted entry is announced by itself: 101 gets 2, then 1, and
  // ends at 3.
  EXPECT_THAT(announced, ElementsAre(101, 3, 101));
  EXPECT_EQ(world.log().Count("보유할 수 없는 용병 코드입니다 : "), 2);  // 5, and the player's unit
  EXPECT_EQ(manager.mainUnit().GetCount(), 0);
  manager.SaveData();

  // The second manager has its own records, so the counts reach it only through the saved text.
  UnitManager reloaded;
  reloaded.LoadData();
  EXPECT_EQ(NonZeroCounts(reloaded), (std::map<int32_t, int32_t>{{3, 1}, {101, 3}}));
}

}  // namespace
}  // namespace game
