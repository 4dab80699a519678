// The skill quest: its title from the skill button, the 60-second head start of the skill's timers,
// the uses it counts while it runs, its guidance to the button, and a skill index the bar lacks.
#include <gtest/gtest.h>

#include <memory>

#include "game/combat/Btn_Skill.h"
#include "game/combat/UI_SkillController.h"
#include "game/data/core/ItemCodes.h"
#include "game/tutorial/quests/Quest_UseSkill.h"
#include "tests/game/tutorial/quests/MiningQuestFixture.h"

namespace game {
namespace {

// Checks the skill quest on the run screen's skill bar, using the bar's own buttons, timers and
// use event. Begin shortens the skill's waiting time, resets the count and starts listening for
// uses; End stops the listening. The tests either call these directly on a quest they own or hand
// the quest to the fixture's Start when the panel or the pointing box is needed. The run screen
// has to be shown before a skill is looked up.
struct UseSkillTest : MiningQuestFixture {
  static std::unique_ptr<Quest_UseSkill> Make(int32_t index) {
    return std::make_unique<Quest_UseSkill>(QuestParams{
        .title = "가이드 퀘스트 13", .reward = ItemAmount(ItemCodes::Dia, 500, false), .index = index});
  }
  Btn_Skill& Skill(int32_t i) {
    auto* bar = dynamic_cast<UI_SkillController*>(manager->UI_Controller->UI_SkillController.Get());
    EXPECT_NE(bar, nullptr);
    return *bar->btn_Skills[static_cast<size_t>(i)];
  }
  // The skill waits `seconds` for its cooldown.
  void Wait(Btn_Skill& skill, float seconds) {
    // The active time is cleared so that only the cooldown holds the skill back. The duration of
    // 100 is longer than any wait the tests set.
    skill.activeTimer.remaining = 0;
    skill.cooldownTimer.duration = 100;
    skill.cooldownTimer.remaining = seconds;
  }
};

TEST_F(UseSkillTest, TheTitleNamesTheSkillAndTheTargetIsOne) {
  ShowRunScreen();
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto quest = Make(i);
    ASSERT_EQ(quest->GetSkillButton(), &Skill(i));
    ASSERT_FALSE(Skill(i).textName->text().empty());
    EXPECT_EQ(quest->GetDescription(), Skill(i).textName->text() + " 스킬을 사용하세요");
    EXPECT_EQ(quest->targetCount, 1);
  }
}

TEST_F(UseSkillTest, BeginMovesTheSkillsTimersSixtySecondsOn) {
  ShowRunScreen();
  // Sixty seconds are taken off: 50 and 60 leave the skill ready, while 70 leaves 10 to wait.
  const struct { float waiting, left; } kCases[] = {{50, 0}, {60, 0}, {70, 10}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.waiting);
    Wait(Skill(1), c.waiting);
    auto quest = Make(1);
    quest->Begin();
    // A remainder below zero is read as 0, so the check accepts a timer that ran past its end, as
    // 50 less 60 would.
    EXPECT_FLOAT_EQ(Skill(1).cooldownTimer.remaining <= 0 ? 0 : Skill(1).cooldownTimer.remaining, c.left);
    EXPECT_EQ(Skill(1).cooldownTimer.IsReady(), c.left == 0);
    // The quest is ended before it goes out of scope, so the next case starts with the button free
    // of its listener.
    quest->End();
  }
}

TEST_F(UseSkillTest, CountsTheUsesFromZeroWhileItRuns) {
  ShowRunScreen();
  auto& quest = Start(Make(0));
  EXPECT_EQ(quest.GetProgress(), 0);
  // The use is announced through the skill's event, so neither the button nor the cooldown plays a
  // part in this count.
  Skill(0).onActiveSkill.Invoke();
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_EQ(Panel()->text_Condition->text(), "(1/1)") << "redrawn at the use";
  const size_t listeners = Skill(0).onActiveSkill.Count();
  quest.End();
  // Exactly one listener goes: End removes the quest's own and leaves those of the others on the
  // event.
  EXPECT_EQ(Skill(0).onActiveSkill.Count(), listeners - 1);
  Skill(0).onActiveSkill.Invoke();
  EXPECT_EQ(quest.GetProgress(), 1) << "not after End";
  quest.Begin();
  EXPECT_EQ(quest.GetProgress(), 0) << "the count is not kept";
  quest.End();
}

TEST_F(UseSkillTest, TheGuidePointsAtTheSkillButtonAndItsPressCounts) {
  ShowRunScreen();
  // A wait of 30 is shorter than the head start, so the skill is ready after Begin and its button
  // can be pointed at and pressed.
  Wait(Skill(2), 30);
  auto& quest = Start(Make(2));
  EXPECT_FALSE(BoxShown()) << "not from Begin";
  ASSERT_TRUE(Skill(2).btn_Skill->gameObject().activeInHierarchy()) << "ready after the head start";
  quest.ShowGuide();
  EXPECT_FALSE(Forced());
  ASSERT_EQ(Pointed(), ObjectOf(Skill(2).btn_Skill));
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Panel()->text_Condition->text(), "(1/1)");
}

TEST_F(UseSkillTest, WithoutTheButtonItReadsZeroAndHearsNothing) {
  ShowRunScreen();
  // One index below the bar, the first one past its four buttons, and one far beyond.
  for (int32_t index : {-1, 4, 9}) {
    SCOPED_TRACE(index);
    auto quest = Make(index);
    EXPECT_EQ(quest->GetSkillButton(), nullptr);
    EXPECT_EQ(quest->GetDescription(), " 스킬을 사용하세요");
    quest->Begin();
    EXPECT_EQ(quest->GetProgress(), 0);
    // Every real skill is used once, to show that a quest without a button has not attached itself
    // to another one.
    for (int32_t i = 0; i < 4; ++i) Skill(i).onActiveSkill.Invoke();
    EXPECT_EQ(quest->GetProgress(), 0);
    quest->ShowGuide();
    EXPECT_FALSE(BoxShown());
    quest->End();
  }
  // ShowGuide logs at least once for each of the three indexes.
  EXPECT_GE(world.log().Count("objectTutorial == null"), 3);
}

}  // namespace
}  // namespace game
