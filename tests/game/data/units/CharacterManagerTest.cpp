/*
 * Checks how the nine character slots are loaded, saved, opened by record depth and summed into
 * the player's bonuses. A squad text pairs each slot number with a character text of soul level,
 * coin level, locked flag, unit index and option digits, split by #. Saved texts go through the
 * shared registry, while depth events and abilities reach the manager through the player links.
 * Loading has to cope with damaged text one slot at a time, and slot 0 must end up with a usable
 * character when its text is missing or unreadable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;

namespace game {
namespace {

// A standalone player: its abilities and depth counter plugged into the player links.
struct Player : eng::Lifetime {
  MoveAmountController depth;
  PlayerAbilitySet abilities;
  // The links keep pointers to both members, so they are registered under this object's own
  // lifetime.
  Player() {
    PlayerLinks::Set(&depth, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
};

struct CharacterManagerTest : testing::Test {
  eng::TestWorld world;
  Player player;
  UnitManager units;
  CharacterManager manager;
  SaveFileRegistry& registry = SaveManager::Instance().registry;

  // Only Setup runs here, not LoadData, so a test can change characters before the first load.
  CharacterManagerTest() { manager.Setup(units); }

  // The slots that are open, in order.
  std::vector<int32_t> OpenSlots() {
    std::vector<int32_t> open;
    for (Character* character : manager.GetCharacters())
      if (!character->IsLocked()) open.push_back(character->index);
    return open;
  }
  // Reads only the share that the squad writes to ability 13, apart from other sources. It equals
  // the number of open characters that have a unit.
  double SquadMoveSpeed() {
    return player.abilities.GetAbility(13)->GetSource(CharacterManager::CharacterSource);
  }
  // Both texts are written before the load, because LoadData reads them together; leaving out the
  // level puts the option level back to 0_0.
  void LoadSquad(const std::string& characters, const std::string& level = "") {
    registry.SetText(SaveKeys::Characters, characters);
    registry.SetText(SaveKeys::CharacterOptionLevel, level);
    manager.LoadData();
  }
};

TEST_F(CharacterManagerTest, ANewPlayerStartsWithTheMainUnitInSlotZero) {
  manager.LoadData();
  EXPECT_THAT(OpenSlots(), ElementsAre(0));
  EXPECT_EQ(manager.GetCharacter(0)->unit, &units.mainUnit());
  for (int32_t slot = 1; slot < 9; ++slot) {
    SCOPED_TRACE(slot);
    // An untouched slot has no levels, is locked (1), has no unit (-1) and no option digits.
    EXPECT_EQ(manager.GetCharacter(slot)->ToText(), "0#0#1#-1#");
  }
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 1);
  EXPECT_EQ(manager.abilityLevel.ToSaveText(), "0_0");
  // Slots run from 0 to 8; the numbers just outside give null.
  EXPECT_EQ(manager.GetCharacter(9), nullptr);
  EXPECT_EQ(manager.GetCharacter(-1), nullptr);
  EXPECT_EQ(manager.GetCharacters().size(), 9u);
  EXPECT_EQ(CharacterManager::CharacterCodes.size(), 9u);
}

TEST_F(CharacterManagerTest, KeysFourteenAndFifteenRoundTrip) {
  manager.LoadData();
  manager.GetCharacter(0)->AddSoulLevel(25);
  manager.GetCharacter(0)->AddCoinLevel(7);
  manager.GetCharacter(4)->SetLocked(false);
  manager.GetCharacter(4)->SetUnit(units.GetUnit(212));
  // The first level costs 1000, so 1500 leaves 500 at level 1, saved as "500_1".
  manager.abilityLevel.AddExp(1500);
  manager.SaveData();
  const std::string squad = registry.GetText(SaveKeys::Characters);
  // Slot 0 has passed soul level 20 and so holds one empty option line, the 0000 at its end. Slot
  // 4 is open with unit 212; the others keep the untouched text.
  EXPECT_EQ(
      squad,
      "{0,25#7#0#0#0000,1,0#0#1#-1#,2,0#0#1#-1#,3,0#0#1#-1#,4,0#0#0#212#,5,0#0#1#-1#,6,0#0#1#-1#,7,0#0#1#-1#,"
      "8,0#0#1#-1#}");
  EXPECT_EQ(registry.GetText(SaveKeys::CharacterOptionLevel), "500_1");

  // A second manager loads the same registry texts. Saving from it must give the identical text,
  // so nothing is lost or changed in a round trip.
  CharacterManager again;
  again.Setup(units);
  again.LoadData();
  for (int32_t slot = 0; slot < 9; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(again.GetCharacter(slot)->ToText(), manager.GetCharacter(slot)->ToText());
  }
  EXPECT_EQ(again.GetCharacter(4)->unit, units.GetUnit(212));
  EXPECT_EQ(again.abilityLevel.ToSaveText(), "500_1");
  again.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::Characters), squad);
}

// Slot 5 is opened and levelled first, then a squad with only slots 0 and 1 is loaded. What slot 5
// held must not survive into the loaded squad.
TEST_F(CharacterManagerTest, SlotsTheTextDoesNotListAreReset) {
  manager.GetCharacter(5)->SetLocked(false);
  manager.GetCharacter(5)->AddCoinLevel(3);
  LoadSquad("{0,1#0#0#0#,1,2#0#0#1#}", "1500_3");
  EXPECT_THAT(OpenSlots(), ElementsAre(0, 1));
  EXPECT_EQ(manager.GetCharacter(1)->unit, units.GetUnit(1));
  EXPECT_EQ(manager.GetCharacter(5)->ToText(), "0#0#1#-1#");
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 2);
  EXPECT_EQ(manager.abilityLevel.GetExp(), 1500);
  EXPECT_EQ(manager.abilityLevel.GetLevel(), 3);
}

TEST_F(CharacterManagerTest, KeyFourteenIsReadTotally) {
  const struct {
    const char* text;
    std::vector<int32_t> open;
    const char* logged;
  } kCases[] = {
      // A slot that is no number skips its pair; the next pair is still read.
      {"{0,1#0#0#0#,x,1#0#0#1#,2,1#0#0#1#}", {0, 2}, "캐릭터 슬롯을 읽을 수 없습니다 : x"},
      // A dangling slot at the end.
      {"{0,1#0#0#0#,3}", {0}, "캐릭터 슬롯에 데이터가 없습니다 : 3"},
      // Outside 0 to 8, or repeated: skipped with its text.
      {"{0,1#0#0#0#,9,0#0#0#1#,-1,0#0#0#1#,0,0#0#1#-1#}", {0}, nullptr},
      // A text that cannot be read resets that character only.
      {"{0,1#0#0#0#,1,x#0#0#1#,2,1#0#0#1#}", {0, 2}, "캐릭터 데이터를 읽을 수 없습니다 : x#0#0#1#"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    world.log().Clear();
    LoadSquad(c.text);
    EXPECT_EQ(OpenSlots(), c.open);
    // Slot 0 keeps soul level 1 in each row. In the third row a second entry for slot 0 has level
    // 0 and is locked, so this shows that the first entry wins.
    EXPECT_EQ(manager.GetCharacter(0)->GetSoulLevel(), 1);
    if (c.logged) {
      EXPECT_TRUE(world.log().Contains(c.logged));
    } else {
      // A null message means that the row must pass without any error in the log.
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
    }
  }
}

// Slot 0 comes back open with the main unit at soul level 0, while slot 1 from the same text is
// still loaded. In the third text "zero" is no number, so its pair is skipped and slot 0 counts as
// missing.
TEST_F(CharacterManagerTest, ASlotZeroThatCannotBeReadStartsAsANewPlayersSlotZero) {
  const char* kTexts[] = {
      "{0,x#0#0#0#,1,1#0#0#1#}",  // damaged
      "{1,1#0#0#1#}",             // missing
      "{zero,1#0#0#0#,1,1#0#0#1#}",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    world.log().Clear();
    LoadSquad(text);
    EXPECT_THAT(OpenSlots(), ElementsAre(0, 1));
    EXPECT_EQ(manager.GetCharacter(0)->unit, &units.mainUnit());
    EXPECT_EQ(manager.GetCharacter(0)->GetSoulLevel(), 0);
    EXPECT_TRUE(world.log().Contains("메인 캐릭터 데이터가 없어 새로 시작합니다"));
  }
  // A slot 0 that reads is kept as it is, also locked.
  world.log().Clear();
  LoadSquad("{0,0#0#1#-1#,1,1#0#0#1#}");
  EXPECT_THAT(OpenSlots(), ElementsAre(1));
  EXPECT_FALSE(world.log().Contains("메인 캐릭터"));
}

// Once a squad has been loaded, an empty text resets all that it set: levels, open slots, units,
// the move speed bonus and the option level.
TEST_F(CharacterManagerTest, ALaterLoadWithoutASquadStartsOver) {
  LoadSquad("{0,30#2#0#0#,1,4#0#0#1#,4,0#0#0#212#}", "900_2");
  EXPECT_THAT(OpenSlots(), ElementsAre(0, 1, 4));
  // Another account without a squad, in the same run.
  LoadSquad("");
  EXPECT_THAT(OpenSlots(), ElementsAre(0));
  EXPECT_EQ(manager.GetCharacter(0)->ToText(), "0#0#0#0#");
  EXPECT_EQ(manager.GetCharacter(1)->ToText(), "0#0#1#-1#");
  EXPECT_EQ(manager.GetCharacter(4)->unit, nullptr);
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 1);
  EXPECT_EQ(manager.abilityLevel.ToSaveText(), "0_0");
}

// The counterpart of the case above: before any squad has been loaded, an empty text sets up slot
// 0 and leaves a change made to slot 2 in place.
TEST_F(CharacterManagerTest, AFirstLoadWithoutASquadLeavesTheOtherSlotsAsTheyAre) {
  manager.GetCharacter(2)->AddCoinLevel(4);
  manager.LoadData();
  EXPECT_EQ(manager.GetCharacter(2)->GetCoinLevel(), 4);
}

TEST_F(CharacterManagerTest, RecordDepthsOpenOneSlotAtATime) {
  manager.LoadData();
  const struct {
    int32_t depth;
    std::vector<int32_t> open;
  } kSteps[] = {
      {4, {0}}, {5, {0, 4}}, {99, {0, 4}}, {100, {0, 1, 4}}, {300, {0, 1, 2, 4}}, {301, {0, 1, 2, 4}},
  };
  std::vector<int32_t> announced;
  struct Journal : eng::Lifetime {
    std::vector<int32_t>* announced;
    int32_t slot;
    void Announce() { announced->push_back(slot); }
  };
  // Held by pointer so that each journal keeps its address while the vector grows; the callbacks
  // are bound to those addresses.
  std::vector<std::unique_ptr<Journal>> journals;
  for (Character* character : manager.GetCharacters()) {
    journals.push_back(std::make_unique<Journal>());
    journals.back()->announced = &announced;
    journals.back()->slot = character->index;
    // Added after LoadData, so the list holds only what the depth events announce.
    character->unitChanged.Add(eng::Bind<&Journal::Announce>(journals.back().get()));
  }
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.depth);
    // Goes through the player's own event instead of calling OnRecordDepth, so it also checks that
    // the manager is listening to it.
    player.depth.onBestDepthChanged.Invoke(step.depth);
    EXPECT_EQ(OpenSlots(), step.open);
  }
  EXPECT_THAT(announced, ElementsAre(4, 1, 2));
  // Opening a slot does not rewrite the squad's bonuses.
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 1);
}

TEST_F(CharacterManagerTest, ADeepFirstRecordOpensOnlyOneSlotPerEvent) {
  manager.LoadData();
  // 150 is past the limits of both slot 4 and slot 1, yet one event opens only the first of them.
  // The next event, at 151, opens slot 1.
  manager.OnRecordDepth(150);
  EXPECT_THAT(OpenSlots(), ElementsAre(0, 4));
  manager.OnRecordDepth(151);
  EXPECT_THAT(OpenSlots(), ElementsAre(0, 1, 4));
  // Six slots are still closed, so 20 events are more than enough to open them and to show that
  // the extra ones do nothing.
  for (int i = 0; i < 20; ++i) manager.OnRecordDepth(100000);
  EXPECT_EQ(OpenSlots().size(), 9u);
  manager.OnRecordDepth(100001);  // all nine open: nothing more
  EXPECT_EQ(OpenSlots().size(), 9u);
}

TEST_F(CharacterManagerTest, TheSquadsBonusesAreRewrittenWhenOptionsChange) {
  manager.LoadData();
  for (int32_t slot : {1, 2}) manager.GetCharacter(slot)->SetLocked(false);
  manager.GetCharacter(1)->SetUnit(units.GetUnit(1));
  manager.GetCharacter(3)->SetUnit(units.GetUnit(2));  // locked: does not count
  // Still 1: SetLocked and SetUnit do not rewrite the bonus by themselves. Slot 1 is counted only
  // when the options change below.
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 1);
  manager.GetCharacter(2)->AddSoulLevel(20);  // a new option line fires the options' change
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 2);
  // The bonus counts as percent: 2 raises the value from 1 to 1.02.
  EXPECT_NEAR(player.abilities.GetAbility(13)->Value(), 1.02, 1e-12);

  // Without any unit no move speed is written, and a stale value under the source goes.
  player.abilities.AddStat(StatValue(13, 5), CharacterManager::CharacterSource);
  for (Character* character : manager.GetCharacters()) character->SetUnit(nullptr);
  manager.ApplyAbilities();
  EXPECT_DOUBLE_EQ(SquadMoveSpeed(), 0);
}

TEST_F(CharacterManagerTest, TotalDpsUsesThePlayersAbilitiesWhenGivenNone) {
  manager.LoadData();
  manager.GetCharacter(0)->SetUnit(units.GetUnit(1));
  manager.GetCharacter(1)->SetUnit(units.GetUnit(1));  // locked
  // Only slot 0 adds damage, as slot 1 has the same unit but is locked; counting both would double
  // the result.
  EXPECT_NEAR(manager.GetTotalDps(nullptr, nullptr), 90.909, 1e-3);
  PlayerAbilitySet prospective;
  prospective.AddStat(StatValue(66, 100), 2);  // twice the explosion bonus
  EXPECT_NEAR(manager.GetTotalDps(&prospective, nullptr), 2 * 90.909, 2e-3);

  // With neither a set passed in nor a linked player there are no abilities to reckon with, so the
  // total is 0.
  PlayerLinks::Clear();
  EXPECT_EQ(manager.GetTotalDps(nullptr, nullptr), 0);
  manager.ApplyAbilities();  // no player: nothing to write
}

// No squad is loaded here, and all nine slots still have to pass the seconds on, once each.
TEST_F(CharacterManagerTest, EveryWeaponRunsForward) {
  std::vector<float> advanced;
  struct Journal : eng::Lifetime {
    std::vector<float>* advanced;
    void Advance(float seconds) { advanced->push_back(seconds); }
  } journal;
  journal.advanced = &advanced;
  for (Character* character : manager.GetCharacters())
    character->advanceWeapon.AddListener(eng::Callback<float>::Bind<&Journal::Advance>(&journal));
  manager.AdvanceAll(2.5f);
  EXPECT_EQ(advanced, std::vector<float>(9, 2.5f));
}

// The fixture's constructor has already run Setup, so this second call must be refused with a log
// entry and leave one owner.
TEST_F(CharacterManagerTest, SetupRegistersOnce) {
  EXPECT_EQ(registry.OwnerCount(), 1u);
  manager.Setup(units);
  EXPECT_EQ(registry.OwnerCount(), 1u);
  EXPECT_TRUE(world.log().Contains("이미 등록된 ISaveFile입니다 "));
}

}  // namespace
}  // namespace game
