// The skill bar's buttons: lock, timers, auto-use, the cooldown ability and the texts, driven by
// fixed steps of the engine's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/Btn_Skill.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Skills.h"
#include "game/combat/UI_SkillController.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/equipment/Ability.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

namespace game {
namespace {

constexpr float kStep = 1.0f / 32;  // binary-exact, so the timers land on whole steps

struct BtnSkillTest : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string> journal;
  AbilitySet abilities;
  TutorialManager tutorial;
  eng::SceneObject* root = nullptr;

  BtnSkillTest() {
    GameConfig::Get().bootFinished = true;
    abilities.AddAbility(Btn_Skill::kCooldownAbility, std::make_unique<Ability>(false, 1e9, -1e9));
    PlayerLinks::Set(nullptr, &abilities,
                     eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&tutorial)));
    TutorialLinks::SetTutorial(&tutorial);
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();
    root = &world.Spawn("Canvas");
    content::MakeCanvas(*root, 0);
  }
  ~BtnSkillTest() override {
    PlayerLinks::Clear();
    TutorialLinks::SetTutorial(nullptr);
  }

  void SetReduction(double v) { abilities.GetAbility(Btn_Skill::kCooldownAbility)->SetSource(0, v); }
  // A step under the id that is neither claimed nor current: the skill behind it is locked.
  void LockBehind(int32_t id, const std::string& title) {
    tutorial.AddStep(id, std::make_unique<fakes::FixtureStep>(title, 1, ItemAmount::None, "", &journal));
  }

  Btn_Skill& MakeButton(const std::string& name, float x = 0) {
    eng::SceneObject& o = content::Box(*root, name, {150, 150}, {x, 0});
    o.SetActive(false);  // filled as the editor would, before it wakes
    auto& b = o.AddComponent<Btn_Skill>();
    b.btn_Skill = &content::MakeButton(o, "btn_Skill", "", {150, 150});
    b.sliderSkill = &content::Box(o, "sliderSkill", {150, 20}, {0, -90}).AddComponent<eng::Slider>();
    b.btn_Lock = &content::MakeButton(o, "btn_Lock", "", {150, 150});
    b.textLevel = &content::Label(o, "textLevel", "", {150, 40}, {0, 90});
    b.textName = &content::Label(o, "textName", "", {150, 40}, {0, -120});
    eng::SceneObject& effect = content::Panel(o, "effectLevelUP");
    effect.SetActive(false);
    b.effectLevelUP = &effect;
    o.SetActive(true);
    return b;
  }
  // A bound button with recording actions, made ready as after a long wait.
  Btn_Skill& Bound(const SkillSlotData& record, const std::string& name = "Btn") {
    Btn_Skill& b = MakeButton(name);
    SkillSlotData d = record;
    d.onActivate = [this, name] { journal.push_back(name + " on " + Now()); };
    d.onDeactivate = [this, name] { journal.push_back(name + " off " + Now()); };
    b.InitData(d);
    b.cooldownTimer.SetReady();
    b.UpdateUI();
    return b;
  }
  // Drives the button with fixed steps for that many seconds.
  void Run(Btn_Skill& b, double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) {
      now += kStep;
      b.UpdateSecond(kStep);
    }
  }
  // The time in whole steps, counted at the end of the step being run.
  std::string Now() const { return std::to_string(std::lround(now / kStep)); }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }

  double now = 0;
};

TEST_F(BtnSkillTest, AMachineGunCycleRunsItsActiveTimeAndCooldownThenUsesItselfAgain) {
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[0]);
  int uses = 0;
  b.onActiveSkill.Add([&] { ++uses; });
  EXPECT_TRUE(b.btn_Skill->gameObject().activeSelf());
  b.btn_Skill->Click();
  EXPECT_EQ(uses, 1);
  Run(b, kStep);
  EXPECT_FALSE(b.btn_Skill->gameObject().activeSelf());
  b.btn_Skill->Click();  // active: ignored
  EXPECT_EQ(uses, 1);
  Run(b, 15 - kStep);
  // Active for 2 s (step 64); the cooldown restarted in that step is counted down by it too, so the
  // second use comes 13 s less one step later (step 479), automatically.
  EXPECT_EQ(journal, (std::vector<std::string>{"Btn on 0", "Btn off 64", "Btn on 479"}));
  EXPECT_EQ(uses, 2);
  Run(b, 15);
  EXPECT_EQ(journal.back(), "Btn on 958");
  EXPECT_EQ(uses, 3);
}

TEST_F(BtnSkillTest, TheCooldownAbilityShortensTheCooldownAndARunningOneKeepsItsShare) {
  struct Case {
    double reduction;
    float duration;
  };
  for (const Case& c : {Case{0, 15}, Case{0.2, 12}, Case{0.5, 7.5f}}) {
    SCOPED_TRACE(c.reduction);
    SetReduction(c.reduction);
    Btn_Skill& b = Bound(SkillSlotData::SkillBar()[1], "Shot" + std::to_string(c.reduction));
    EXPECT_FLOAT_EQ(b.cooldownTimer.duration, c.duration);
  }
  SetReduction(0.2);
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[1], "Running");  // 12 s
  b.cooldownTimer.Restart();
  Run(b, 6);
  SetReduction(1.0 / 6);  // 12.5 s
  EXPECT_NEAR(b.cooldownTimer.remaining, 6.25f, 1e-3);
}

TEST_F(BtnSkillTest, AReductionOfOneOrMoreLeavesTheButtonReady) {
  for (double reduction : {1.0, 1.5, 40.0}) {
    SCOPED_TRACE(reduction);
    SetReduction(0);
    Btn_Skill& b = Bound(SkillSlotData::SkillBar()[2], "Full" + std::to_string(reduction));
    b.cooldownTimer.Restart();
    Run(b, 1);
    SetReduction(reduction);
    Run(b, 0.02);
    EXPECT_TRUE(b.cooldownTimer.IsReady());
    EXPECT_FLOAT_EQ(b.sliderSkill->value(), 1);
    EXPECT_FALSE(std::isnan(b.sliderSkill->value()));
    EXPECT_EQ(b.textLevel->text(), "");
    EXPECT_TRUE(b.btn_Skill->gameObject().activeSelf());
  }
}

TEST_F(BtnSkillTest, TheTextAndSliderShowTheCooldown) {
  Btn_Skill& b = Bound(SkillSlotData(20, 24.68f, 1));
  b.cooldownTimer.Restart();
  b.UpdateSecond(12.34f);
  EXPECT_EQ(b.textLevel->text(), "12.3s");
  EXPECT_NEAR(b.sliderSkill->value(), 0.5f, 1e-4);
  EXPECT_FALSE(b.btn_Skill->gameObject().activeSelf());
  b.UpdateSecond(12.34f);
  EXPECT_EQ(b.textLevel->text(), "");
  EXPECT_FLOAT_EQ(b.sliderSkill->value(), 1);
  EXPECT_TRUE(b.btn_Skill->gameObject().activeSelf());
}

// The text is set every step from a kept one: each step still shows the remaining seconds, also after
// something else wrote over the text.
TEST_F(BtnSkillTest, TheCooldownTextFollowsEveryStep) {
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[0]);  // active 2 s, then a cooldown of 13 s
  b.btn_Skill->Click();
  std::vector<std::string> shown;
  for (int i = 0; i < 1600; ++i) {  // 32 s: two uses and their cooldowns
    b.UpdateSecond(0.02f);
    ASSERT_EQ(b.textLevel->text(), b.cooldownTimer.ToString()) << "step " << i;
    if (shown.empty() || shown.back() != b.textLevel->text()) shown.push_back(b.textLevel->text());
    if (i == 300) b.textLevel->SetText("stale");
  }
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
            (std::vector<std::string>{"", "13s", "12.9s", "12.8s"}));
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "0.1s"), 2) << "two cooldowns ran down";
}

// The text is kept between the steps that show the same tenth: it must still read as the timer's own
// text at every step, across half tenths, long cooldowns, restarts and changed lengths.
TEST_F(BtnSkillTest, TheCooldownTextReadsAsTheTimersOwnTextAtEveryStep) {
  const struct {
    float cooldown;
    float step;
    int steps;
    float restart_at_step;  // a changed length (or a restart when equal to the cooldown) halfway; 0: none
  } kCases[] = {
      {3, kStep, 100, 0},           // binary steps land on half tenths (0.25 s, 1.75 s)
      {3, 0.02f, 160, 0},           // the engine's fixed step, past ready
      {2000, 0.37f, 400, 0},        // values of 1000 s and more
      {6, 0.05f, 140, 6},           // restarted halfway: the same tenths come back
      {24.68f, 0.1f, 300, 12.34f},  // a shorter length halfway keeps the share
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "cooldown=" << c.cooldown << " step=" << c.step);
    Btn_Skill& b = Bound(SkillSlotData(20, c.cooldown, 1));
    b.cooldownTimer.Restart();
    for (int i = 0; i < c.steps; ++i) {
      if (c.restart_at_step != 0 && i == c.steps / 2) {
        if (c.restart_at_step == c.cooldown) b.cooldownTimer.Restart();
        else b.cooldownTimer.ChangeDuration(c.restart_at_step);
      }
      b.UpdateSecond(c.step);
      ASSERT_EQ(b.textLevel->text(), b.cooldownTimer.ToString()) << "step " << i;
    }
    b.gameObject().SetActive(false);
  }
}

TEST_F(BtnSkillTest, SixtySecondsAtOnceEndTheActiveTimeAndTheCooldownInOneCall) {
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[3]);  // 30 s cooldown, 5 s active
  int uses = 0;
  b.onActiveSkill.Add([&] { ++uses; });
  b.UseSkill();  // hooks auto-use
  Run(b, 1);
  b.UpdateSecond(60);  // active ends, the restarted cooldown ends too, and the skill starts again
  EXPECT_EQ(journal, (std::vector<std::string>{"Btn on 0", "Btn off 32", "Btn on 32"}));
  EXPECT_EQ(uses, 2);
  Run(b, 5);
  b.UpdateSecond(60);  // cooling with auto-use: starts in that same call
  EXPECT_EQ(uses, 3);
  EXPECT_FALSE(b.activeTimer.IsReady());
}

TEST_F(BtnSkillTest, ALockedButtonShowsTheStepOnTapAndOpensWhenTheStepIsReached) {
  LockBehind(20, "가이드 퀘스트 9");
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[0]);
  EXPECT_TRUE(b.btn_Lock->gameObject().activeSelf());
  EXPECT_FALSE(b.textLevel->gameObject().activeSelf());
  b.UseSkill();
  EXPECT_TRUE(journal.empty());
  b.btn_Lock->Click();
  EXPECT_EQ(Notice(), "가이드 퀘스트 9 진행이 필요합니다");
  tutorial.onChanged.Invoke();  // not reached yet
  EXPECT_TRUE(b.btn_Lock->gameObject().activeSelf());
  tutorial.currentStepId = 20;
  tutorial.onChanged.Invoke();
  EXPECT_FALSE(b.btn_Lock->gameObject().activeSelf());
  EXPECT_TRUE(b.textLevel->gameObject().activeSelf());
  EXPECT_EQ(tutorial.onChanged.Count(), 1u);  // left at the end of the frame, not inside the walk
  world.Step();
  EXPECT_EQ(tutorial.onChanged.Count(), 0u);
  b.UseSkill();
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(BtnSkillTest, TheLockNoticeWithoutAStepNamesNone) {
  tutorial.currentStepId = -1;
  LockBehind(21, "가이드 퀘스트 2");
  Btn_Skill& b = Bound(SkillSlotData(22, 1, 1));
  b.skillData.unlockStepId = 99;  // no step has that id
  b.btn_Lock->gameObject().SetActive(true);
  b.btn_Lock->Click();
  EXPECT_EQ(Notice(), " 진행이 필요합니다");
}

TEST_F(BtnSkillTest, ALoadAfterTheStepIsDoneHooksAutoUse) {
  LockBehind(21, "가이드 퀘스트 4");
  Btn_Skill& done = Bound(SkillSlotData::SkillBar()[0], "Done");     // step 20: not in the catalogue
  Btn_Skill& waiting = Bound(SkillSlotData::SkillBar()[1], "Wait");  // step 21: not claimed
  ServerEvents::Get().onDataLoaded.Invoke();
  EXPECT_TRUE(done.autoUseHooked);
  EXPECT_FALSE(waiting.autoUseHooked);
  done.cooldownTimer.Restart();
  Run(done, 13);
  EXPECT_EQ(journal, (std::vector<std::string>{"Done on 416"}));
}

TEST_F(BtnSkillTest, ShowingThePanelStopsARunningSkillAndStartsAFullCooldown) {
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[0]);
  b.UseSkill();
  Run(b, 1);
  b.gameObject().SetActive(false);
  b.gameObject().SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Btn on 0", "Btn off 32"}));
  EXPECT_FLOAT_EQ(b.cooldownTimer.remaining, 13);
}

TEST_F(BtnSkillTest, AButtonBoundBeforeTheSquadAndTheQuestsPicksThemUpWhenShown) {
  PlayerLinks::Clear();
  TutorialLinks::SetTutorial(nullptr);
  Btn_Skill& b = MakeButton("Early");
  b.gameObject().SetActive(false);
  b.InitData(SkillSlotData::SkillBar()[1]);
  EXPECT_FLOAT_EQ(b.cooldownTimer.duration, 15);
  LockBehind(21, "가이드 퀘스트 4");
  TutorialLinks::SetTutorial(&tutorial);
  PlayerLinks::Set(nullptr, &abilities,
                   eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&tutorial)));
  SetReduction(0.2);
  b.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(b.cooldownTimer.duration, 12);
  EXPECT_TRUE(b.btn_Lock->gameObject().activeSelf());
  SetReduction(0.4);
  EXPECT_FLOAT_EQ(b.cooldownTimer.duration, 9);
}

// The squad's abilities replaced (the old ones freed): the next showing follows the new cooldown
// ability instead of holding on to the dead one.
TEST_F(BtnSkillTest, AButtonWhoseCooldownAbilityDiedFollowsTheNextOneWhenShown) {
  auto first = std::make_unique<AbilitySet>();
  first->AddAbility(Btn_Skill::kCooldownAbility, std::make_unique<Ability>(false, 1e9, -1e9));
  first->GetAbility(Btn_Skill::kCooldownAbility)->SetSource(0, 0.5);
  const eng::CallbackOwner owner = eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&tutorial));
  PlayerLinks::Set(nullptr, first.get(), owner);
  Btn_Skill& b = Bound(SkillSlotData::SkillBar()[1]);
  EXPECT_FLOAT_EQ(b.cooldownTimer.duration, 7.5f);
  b.gameObject().SetActive(false);
  PlayerLinks::Set(nullptr, &abilities, owner);
  first.reset();
  SetReduction(0.2);
  b.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(b.cooldownTimer.duration, 12);
  SetReduction(0.4);
  EXPECT_FLOAT_EQ(b.cooldownTimer.duration, 9) << "the new ability's changes reach the button";
}

TEST_F(BtnSkillTest, TheBarBindsItsFourButtonsAndTicksThemEachPhysicsStep) {
  eng::SceneObject& bar = content::Panel(*root, "UI_SkillController");
  bar.SetActive(false);
  auto& controller = bar.AddComponent<UI_SkillController>();
  for (int i = 0; i < 4; ++i) {
    Btn_Skill& b = MakeButton("Btn_Skill" + std::to_string(i), static_cast<float>(i) * 160);
    b.gameObject().SetParent(&bar, false);
    controller.btn_Skills.push_back(&b);
  }
  bar.SetActive(true);
  ASSERT_EQ(controller.skillDatas.size(), 4u);
  const float cooldowns[] = {13, 15, 20, 30};
  const float actives[] = {2, 3.5f, 2.5f, 5};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(controller.btn_Skills[i]->cooldownTimer.duration, cooldowns[i]);
    EXPECT_FLOAT_EQ(controller.btn_Skills[i]->activeTimer.duration, actives[i]);
  }
  Btn_Skill& first = *controller.btn_Skills[0];
  const float before = first.cooldownTimer.remaining;
  world.Step(0.1);
  EXPECT_NEAR(first.cooldownTimer.remaining, before - 0.1f, 1e-4);
  // Without a game manager the actions find no skills and do nothing.
  first.cooldownTimer.SetReady();
  first.UseSkill();
  EXPECT_FALSE(first.activeTimer.IsReady());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The in-run screen's bar: four buttons bound in order, whose actions start the game manager's skills
// as they are when the button is used.
TEST(SkillBarWiring, TheInRunScreenHoldsFourButtonsThatStartTheManagersSkills) {
  eng::TestWorld world;
  GameConfig::Get().bootFinished = true;
  content::RegisterContent(world.world());
  GameManager& manager = content::BuildGameManager(world.world());
  PlayerController& player = content::BuildPlayer(world.world());
  manager.Player = &player;
  eng::SceneObject& canvas = world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
  canvas.SetName("UI_Manager");
  world.Step();
  UI_Controller* hud = UI_Manager::Find()->UI_Controller.Get();
  ASSERT_NE(hud, nullptr);
  auto* bar = dynamic_cast<UI_SkillController*>(hud->UI_SkillController.Get());
  ASSERT_NE(bar, nullptr);
  hud->gameObject().SetActive(true);
  world.Step();
  ASSERT_EQ(bar->btn_Skills.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar->btn_Skills[i]->skillData.unlockStepId, SkillSlotData::SkillBar()[i].unlockStepId);
  }
  // The skills come after the bar; the first button starts the machine gun through them.
  Skills& skills = content::BuildSkills(world.world(), player);
  manager.Skills = &skills;
  world.Step();
  Btn_Skill& first = *bar->btn_Skills[0];
  first.cooldownTimer.SetReady();
  first.UpdateUI();
  eng::SceneObject& gun = skills.Skill_Machinegun->machinegun->gameObject();
  EXPECT_FALSE(gun.activeSelf());
  first.btn_Skill->Click();
  EXPECT_TRUE(gun.activeSelf());
  first.UpdateSecond(2);
  EXPECT_FALSE(gun.activeSelf());
}

}  // namespace
}  // namespace game
