// The delays of the shop and equipment quest chains: scaled game time on the coroutine manager, and
// nothing at all while the manager is not active and enabled; and the claim quests' guides, which
// stop at the claim.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/AttendanceCalendar.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/tutorial/quests/Quest_ClaimAttendance.h"
#include "game/tutorial/quests/Quest_ClaimNewAttendance.h"
#include "game/tutorial/quests/Quest_ClaimPassReward.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_Attendance.h"
#include "game/ui/events/UI_Pass_Controller.h"
#include "game/ui/town/UI_Town.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

struct Owner : eng::Lifetime {};

TEST(ClaimsQuestGuideTest, ADelayRunsAfterScaledSecondsAndNeverWhileTheManagerIsOff) {
  eng::TestWorld world;
  JCoroutineManager* routines = JCoroutineManager::Instance();
  ASSERT_NE(routines, nullptr);
  world.Step();
  int ran = 0;
  auto owner = std::make_unique<Owner>();
  claims_quests::Delay(0.5f, claims_quests::Step(owner.get(), [&ran] { ++ran; }));
  world.RunFor(0.3);
  EXPECT_EQ(ran, 0);
  world->SetTimeScale(0);
  world.RunFor(1.0);
  EXPECT_EQ(ran, 0) << "game time stands still";
  world->SetTimeScale(1);
  world.RunFor(0.3);
  EXPECT_EQ(ran, 1);
  // The quest that made the step is gone: the step does nothing.
  claims_quests::Delay(0.1f, claims_quests::Step(owner.get(), [&ran] { ++ran; }));
  owner.reset();
  world.RunFor(0.3);
  EXPECT_EQ(ran, 1);
  // The manager switched off: the step never runs, not even once it is back on.
  routines->SetEnabled(false);
  claims_quests::Delay(0.1f, [&ran] { ++ran; });
  world.RunFor(0.3);
  routines->SetEnabled(true);
  world.RunFor(0.3);
  EXPECT_EQ(ran, 1);
}

// The claim quests point at their screen half a second after the menu press; a player who claims on
// the screen sooner has the quest claimed first. From the claim on the quest points no more: the next
// quest's forced pointing stays as it is, whether the claimed quest's screen is still open or closed.
struct ClaimedGuideTest : testing_quests::ClaimsQuestFixture {
  // The next quest: forced from its Begin, pointing at the shop button until it is pressed.
  class NextQuest : public GuideQuestStep {
   public:
    explicit NextQuest(eng::SceneObject* target)
        : GuideQuestStep("가이드 퀘스트 72", 5, ItemAmount(ItemCodes::Dia, 500, false)), target_(target) {}
    void Begin() override {
      SetForced(true);
      ShowGuide();
    }
    void End() override {}
    int32_t GetProgress() const override { return 0; }
    std::string GetDescription() const override { return "다음 퀘스트"; }
    Guide RunGuide() override { co_await PointAt(target_); }

   private:
    eng::SceneObject* target_;
  };

  UI_Attendance& Screen(const eng::Ref<eng::Component>& ref) { return *ref.As<UI_Attendance>().Get(); }
  UI_Pass_Controller& Pass() { return *dynamic_cast<UI_Pass_Controller*>(manager->UI_Pass.Get()); }
};

TEST_F(ClaimedGuideTest, AClaimedQuestPointsNoMore) {
  using Made = std::function<std::unique_ptr<GuideQuestStep>()>;
  const struct {
    const char* name;
    int32_t id;
    Made make;
    std::function<Btn_Menu&(ClaimedGuideTest&)> menu;
    std::function<void(ClaimedGuideTest&, bool)> claim;  // claimed or not on the screen
  } kCases[] = {
      {"attendance", 55,
       [] { return std::make_unique<Quest_ClaimAttendance>(QuestParams{.title = "가이드 퀘스트 70"}); },
       [](ClaimedGuideTest& t) -> Btn_Menu& { return *t.Screen(t.manager->UI_Attendance).Btn_Menu; },
       [](ClaimedGuideTest& t, bool on) { t.game->Attendance_Month->claimedToday = on; }},
      {"pass", 56,
       [] { return std::make_unique<Quest_ClaimPassReward>(QuestParams{.title = "가이드 퀘스트 71"}); },
       [](ClaimedGuideTest& t) -> Btn_Menu& { return *t.Pass().Btn_Menu; },
       [](ClaimedGuideTest& t, bool on) { t.Pass().listPasses[0]->slots[0]->IsRewarded = on; }},
      {"new attendance", 13,
       [] { return std::make_unique<Quest_ClaimNewAttendance>(QuestParams{.title = "가이드 퀘스트 82"}); },
       [](ClaimedGuideTest& t) -> Btn_Menu& { return *t.Screen(t.manager->UI_Attendance_New).Btn_Menu; },
       [](ClaimedGuideTest& t, bool on) { t.game->Attendance_New->claimedToday = on; }},
  };
  for (const auto& c : kCases) {
    for (const bool close_screen : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (close_screen ? ", its screen closed" : ", its screen open"));
      ResetCatalogue();
      Tutorial().completedStepIds.clear();
      c.claim(*this, false);
      GuideQuestStep& claimed = Add(c.id, c.make());
      Add(92, std::make_unique<NextQuest>(ui.Find(kShopButton)));
      Select();
      Btn_Menu& menu = c.menu(*this);
      menu.gameObject().SetActive(true);
      claimed.ShowGuide();  // a press on the quest panel
      Follow(menu.button->gameObject().Path(), 0.1);
      c.claim(*this, true);
      ASSERT_TRUE(claimed.IsDone());
      Tutorial().Complete();
      ASSERT_EQ(Tutorial().currentStepId, 92);
      ASSERT_EQ(Pointed(), kShopButton);
      if (close_screen) manager->UI_Town_Controller->CloseSubTown();
      const size_t errors = world.log().Count("objectTutorial");
      world.RunFor(0.6);
      EXPECT_EQ(claimed.RunningGuides(), 0u);
      EXPECT_EQ(Pointed(), kShopButton) << "the next quest's pointing stays";
      EXPECT_TRUE(PointingBox().Forced()) << "and so does its forced mode";
      EXPECT_EQ(world.log().Count("objectTutorial"), errors) << "nothing pointed at a closed screen";
    }
  }
}

}  // namespace
}  // namespace game
