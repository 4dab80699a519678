// The ore quest: its head start from the ores' health against the squad's best damage, the count of
// every unit death while it runs, and the restart of that count each time it begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/data/units/WeaponType.h"
#include "game/tutorial/quests/Quest_DestroyOres.h"
#include "tests/game/tutorial/quests/MiningQuestFixture.h"

namespace game {
namespace {

struct DestroyOresTest : MiningQuestFixture {
  Quest_DestroyOres& StartQuest(int32_t target) {
    return Start(std::make_unique<Quest_DestroyOres>(QuestParams{
        .title = "가이드 퀘스트 2", .target = target, .reward = ItemAmount(ItemCodes::Dia, 500, false)}));
  }
  static void Die(int code) { GameEvents::Get().onUnitDied.Invoke(code, nullptr); }
  // Puts a unit of the grade into the character's place and opens it.
  Character& Arm(int32_t index, int32_t grade, WeaponType type) {
    Character& c = *player->CharacterManager->GetCharacter(index);
    c.SetUnit(player->UnitManager->GetUnit(UnitItem::MakeCode(grade, 0, type)));
    c.SetLocked(false);
    return c;
  }
};

TEST(DestroyOresHeadStartTest, ComparesTheOresHealthWithTheBestDamage) {
  const struct {
    double hp, best;
    int32_t target, want;
  } kCases[] = {
      {500, 200, 120, 20},                        // above the best damage, not above three times it
      {600, 200, 120, 20},                        // exactly three times: still the short start
      {700, 200, 120, 120},                       // above three times: complete at once
      {200, 200, 120, 0},                         // not above the best damage
      {10, 200, 300, 0},     {1, 0, 1000, 1000},  // no damage at all
      {500, 200, 1000, 900},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "hp=" << c.hp << " best=" << c.best << " target=" << c.target);
    EXPECT_EQ(Quest_DestroyOres::HeadStart(c.target, c.hp, c.best), c.want);
  }
}

TEST_F(DestroyOresTest, BeginReadsTheRunsDepthAndTheSquadsBestDamage) {
  const double main = Arm(3, 0, WeaponType::AssaultRifle).GetAttackDamage();
  const double mercenary = Arm(1, 4, WeaponType::ShotGun).GetAttackDamage();
  ASSERT_GT(main, 0);
  ASSERT_GT(mercenary, main);
  Character& locked = Arm(2, 4, WeaponType::SniperRifle);
  locked.SetLocked(true);
  EXPECT_EQ(locked.GetAttackDamage(), 0) << "a locked place deals nothing";
  EXPECT_DOUBLE_EQ(Quest_DestroyOres::BestDamage(), std::max(main, mercenary));

  SetRun(3, 4200);
  auto& quest = StartQuest(120);
  EXPECT_EQ(quest.GetDescription(), "광물을 파괴 하세요");
  EXPECT_DOUBLE_EQ(Quest_DestroyOres::CurrentOreHp(), Balance::GetOreHealth(3, 4200));
  EXPECT_EQ(quest.GetProgress(),
            Quest_DestroyOres::HeadStart(120, Balance::GetOreHealth(3, 4200), std::max(main, mercenary)));
  EXPECT_FALSE(BoxShown()) << "it never points";
  quest.ShowGuide();
  EXPECT_FALSE(BoxShown());
}

TEST_F(DestroyOresTest, ASquadWithoutDamageCompletesAtOnce) {
  for (Character* c : player->CharacterManager->GetCharacters()) c->SetUnit(nullptr);
  EXPECT_EQ(Quest_DestroyOres::BestDamage(), 0);
  auto& quest = StartQuest(120);
  EXPECT_EQ(quest.GetProgress(), 120);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(DestroyOresTest, EveryUnitDeathCountsWhileItRunsAndBeginCountsAgain) {
  Arm(1, 4, WeaponType::ShotGun);
  SetRun(1, 0);
  ASSERT_LE(Quest_DestroyOres::CurrentOreHp(), Quest_DestroyOres::BestDamage());
  auto& quest = StartQuest(120);
  ShowRunScreen();
  ASSERT_EQ(quest.GetProgress(), 0) << "a squad stronger than its ores starts from 0";
  for (int code : {0, 1, 105, 777}) Die(code);
  EXPECT_EQ(quest.GetProgress(), 4);
  EXPECT_EQ(Panel()->text_Condition->text(), "(<color=#CC4C4C>4</color>/120)") << "redrawn at each death";
  const size_t listeners = GameEvents::Get().onUnitDied.allKeyListeners.size();
  quest.End();
  EXPECT_EQ(GameEvents::Get().onUnitDied.allKeyListeners.size(), listeners - 1);
  Die(1);
  EXPECT_EQ(quest.GetProgress(), 4) << "not after End";
  quest.Begin();
  EXPECT_EQ(quest.GetProgress(), 0) << "the count is not kept";
  Die(3);
  EXPECT_EQ(quest.GetProgress(), 1);
  quest.End();
}

}  // namespace
}  // namespace game
