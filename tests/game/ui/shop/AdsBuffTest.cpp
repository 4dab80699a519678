// The advertisement buffs: the three definitions, the bonuses under source 10, the countdown, the
// detail panel and its advertisement, free ads, and the saved times under key 102.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "game/data/core/UiUtil.h"
#include "game/data/equipment/Ability.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/stats/AbilitySet.h"
#include "game/managers/SaveManager.h"
#include "game/ui/shop/AdsBuffController.h"
#include "game/ui/shop/Panel_InfoAdsBuff.h"
#include "game/ui/shop/Slot_AdsBuff.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

// Scene path of the popup's frame. The trailing slash matters, because Path() appends a child's
// name directly to it.
constexpr const char* kPanel = "UI_Manager/Panel_InfoAdsBuff/Frame/";
// Ability kinds behind the three slots, listed in slot order: slot 0 is 72, slot 1 is 71 and slot
// 2 is 70, so the numbers run against the slot index.
constexpr int32_t kMoveSpeed = 72, kCoinGain = 71, kAttack = 70;

struct AdsBuffTest : testing_modes::ModeSetupFixture {
  AdsBuffTest() {
    reports.emplace();  // in place of the set-up scene's game server
    // Either pointer may stay null here, since a constructor cannot hold a fatal gtest assertion.
    // ThreeDefinitionsInSlotOrder is the test that checks both; the others dereference them
    // directly.
    controller = manager->UI_Town_Controller->gameObject().GetComponentInChildren<AdsBuffController>(true);
    if (controller) panel = controller->Panel_InfoAdsBuff.Get();
    world.RunFor(1);  // an advertisement is loaded
  }
  Slot_AdsBuff& slot(int i) { return *controller->slots[static_cast<size_t>(i)]; }
  // The source-10 bonus on the player's ability of the kind.
  double Bonus(int32_t kind) {
    AbilitySet* abilities = PlayerLinks::Abilities();
    // A missing ability set or ability gives -1, a value no expectation here uses, so it cannot
    // pass for a bonus of 0.
    Ability* ability = abilities ? abilities->GetAbility(kind) : nullptr;
    return ability ? ability->GetSource(Slot_AdsBuff::kBonusSource) : -1;
  }
  void Load(const std::string& text) {
    // LoadData takes no argument, so the text has to be in the registry under the controller's key
    // before the call.
    SaveManager::Instance().registry.SetText(AdsBuffController::kSaveKey, text);
    controller->LoadData();
  }
  std::string Saved() {
    controller->SaveData();
    return SaveManager::Instance().registry.GetText(AdsBuffController::kSaveKey);
  }
  std::array<int32_t, 3> Times() {
    // Reads the raw counters and not Time(), which answers MaxTime while free ads are on. That
    // difference lets the free-ads test see that the stored seconds are untouched.
    return {slot(0).remainingSeconds, slot(1).remainingSeconds, slot(2).remainingSeconds};
  }
  std::string Path(const std::string& name) { return std::string(kPanel) + name; }
  // Blanked between table cases, so that a message left by an earlier case cannot satisfy a later
  // check.
  void ClearNotice() { JCore_UI::Find()->UI_Notice->textMsg->SetText(""); }

  AdsBuffController* controller = nullptr;
  Panel_InfoAdsBuff* panel = nullptr;
  std::optional<fakes::RecordingGameServer> reports;
};

TEST_F(AdsBuffTest, ThreeDefinitionsInSlotOrder) {
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(panel, nullptr);
  // Registered for saving when it was made.
  EXPECT_THAT(SaveManager::Instance().registry.OwnerNames(), testing::Contains("AdsBuffController"));
  // The label is the total multiplier, while the bonus under source 10 is the percentage added on
  // top: "x2" goes with a bonus of 100 and "x5" with 400 in the tests below.
  const struct {
    int32_t kind;
    const char* name;
    const char* info;
    const char* efficient;
  } kCases[] = {
      {kMoveSpeed, "이동속도 증가", "이동속도가 2배가 됩니다", "x2"},
      {kCoinGain, "코인획득 증가", "코인획득이 5배가 됩니다", "x5"},
      {kAttack, "공격력 증가", "공격력이 5배가 됩니다", "x5"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(slot(i).Data.has_value());
    EXPECT_EQ(slot(i).Data->buffCode, kCases[i].kind);
    EXPECT_EQ(slot(i).Data->name, kCases[i].name);
    EXPECT_EQ(slot(i).Data->description, kCases[i].info);
    EXPECT_EQ(slot(i).textEfficient->text(), kCases[i].efficient);
  }
}

TEST_F(AdsBuffTest, LoadingPutsTheBonusesOnAndTheCountdownTakesThemOff) {
  Load("{7200,0,59}");
  EXPECT_EQ(Times(), (std::array<int32_t, 3>{7200, 0, 59}));
  EXPECT_EQ(Bonus(kMoveSpeed), 100);
  EXPECT_EQ(Bonus(kCoinGain), 0);
  EXPECT_EQ(Bonus(kAttack), 400);
  // The ring shows the share of the 8-hour maximum: 7200 / 28800 = 0.25.
  EXPECT_FLOAT_EQ(slot(0).iconProgress->fillAmount(), 0.25f);
  // 58 ticks bring slot 2 from 59 down to 1, where the bonus must still be whole; the next tick
  // reaches 0 and removes it. Slot 0 has lost the same 59 seconds by then: 7200 - 59 = 7141.
  for (int i = 0; i < 58; ++i) controller->OnSecond();
  EXPECT_EQ(Bonus(kAttack), 400);
  controller->OnSecond();
  EXPECT_EQ(Times(), (std::array<int32_t, 3>{7141, 0, 0}));
  EXPECT_EQ(Bonus(kAttack), 0);
  EXPECT_FLOAT_EQ(slot(2).iconProgress->fillAmount(), 0);
  controller->OnSecond();  // an empty buff stays as it is
  EXPECT_EQ(Times(), (std::array<int32_t, 3>{7140, 0, 0}));
  EXPECT_EQ(Bonus(kAttack), 0);
  EXPECT_EQ(Saved(), "{7140,0,0}");
}

TEST_F(AdsBuffTest, TheShownRowCountsDownOnceASecondOfTheGame) {
  Load("{100,0,0}");
  ASSERT_TRUE(controller->isActiveAndEnabled());
  controller->gameObject().SetActive(false);  // hidden, it goes on counting
  // The extra hundredth ends the run just past the tenth tick, so rounding in the frame times
  // cannot leave that tick out.
  world.RunFor(10.01);
  EXPECT_EQ(slot(0).remainingSeconds, 90);
}

TEST_F(AdsBuffTest, AddingTimeTwiceLeavesOneBonus) {
  slot(0).AddTime(7200);
  // Time adds up but the bonus does not: 7200 + 7200 = 14400, half of the maximum, while the bonus
  // stays at 100 and does not become 200.
  slot(0).AddTime(7200);
  EXPECT_EQ(slot(0).remainingSeconds, 14400);
  EXPECT_EQ(Bonus(kMoveSpeed), 100);
  EXPECT_FLOAT_EQ(slot(0).iconProgress->fillAmount(), 0.5f);
  slot(0).ResetBuff();
  EXPECT_EQ(Bonus(kMoveSpeed), 0);
  EXPECT_FLOAT_EQ(slot(0).iconProgress->fillAmount(), 0);
}

TEST_F(AdsBuffTest, SavedTimesAreReadStrictly) {
  // In the last row 1.5 is not a whole number and 2147483648 is one past the largest int32_t, so
  // both entries give 0 while the 7 after them is still read.
  const struct {
    const char* text;
    std::array<int32_t, 3> want;
  } kCases[] = {
      {"{7200,0,100}", {7200, 0, 100}},
      {"{}", {0, 0, 0}},
      {"", {0, 0, 0}},
      {"{abc,100,99999}", {0, 100, 28800}},  // a bad entry is skipped, a time held to 8 hours
      {"{-5,1,2,3,4}", {0, 1, 2}},           // below 0 reads 0; past the third is ignored
      {"{5}", {5, 0, 0}},
      {"garbage", {0, 0, 0}},
      {"{1.5,2147483648,7}", {0, 0, 7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Fills the three buffs first, so an entry that is skipped or absent must clear the old time
    // and bonus to pass, not merely leave them alone.
    Load("{28800,28800,28800}");
    Load(c.text);
    EXPECT_EQ(Times(), c.want);
    EXPECT_EQ(Bonus(kMoveSpeed), c.want[0] > 0 ? 100 : 0);
    EXPECT_EQ(Bonus(kAttack), c.want[2] > 0 ? 400 : 0);
  }
}

TEST_F(AdsBuffTest, ThePanelShowsTheBuffAndItsTime) {
  const struct {
    int32_t seconds;
    const char* text;
  } kCases[] = {{0, "0:00"}, {59, "0:59"}, {3599, "59:59"}, {3600, "1:00:00"}, {28800, "8:00:00"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // AddTime adds to what the slot already holds, so each case has to start from an emptied buff.
    slot(2).ResetBuff();
    slot(2).AddTime(c.seconds);
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/AdsBuffController/Slot_AdsBuff2/btn"));
    world.Step();
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(ui.Text(Path("textName")), "공격력 증가");
    EXPECT_EQ(ui.Text(Path("textInfo")), "공격력이 5배가 됩니다");
    EXPECT_EQ(ui.Text(Path("textTime")), c.text);
    EXPECT_FLOAT_EQ(panel->slider->value(), c.seconds / 28800.0f);
    EXPECT_TRUE(ui.IsShown(Path("btnAds")));
    ASSERT_TRUE(ui.Click(Path("btnClose")));
    world.Step();
    EXPECT_FALSE(panel->gameObject().activeSelf());
  }
  // It counts down with its buff while shown, and forgets it once hidden.
  slot(2).ResetBuff();
  // Two ticks take 3601 to 3599, across the full hour, so the text must also change from the hour
  // form to the minute form.
  slot(2).AddTime(3601);
  panel->OpenPanel(&slot(2));
  world.RunFor(2.01);
  EXPECT_EQ(ui.Text(Path("textTime")), "59:59");
  panel->Hide();
  EXPECT_EQ(panel->slot.Get(), nullptr);
}

TEST_F(AdsBuffTest, AnAdvertisementAddsTwoHoursUpToEight) {
  // The limit is tested from both sides: 21600 + 7200 is exactly 28800 and is granted, while 21601
  // + 7200 would be one second over. That case is refused outright, not cut to the maximum.
  const struct {
    int32_t before;
    bool offered;
    int32_t after;
  } kCases[] = {{0, true, 7200}, {21600, true, 28800}, {21601, false, 21601}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.before);
    ClearNotice();
    reports->sent.clear();
    world.RunFor(1);  // the next advertisement is loaded
    slot(2).ResetBuff();
    slot(2).AddTime(c.before);
    panel->OpenPanel(&slot(2));
    // The service's show counter runs on across the cases, so the check compares against its value
    // just before the click.
    const int shows = service.calls().show;
    ASSERT_TRUE(ui.Click(Path("btnAds")));
    world.RunFor(0.3);
    EXPECT_EQ(slot(2).remainingSeconds, c.after);
    EXPECT_EQ(service.calls().show, shows + (c.offered ? 1 : 0));
    if (c.offered) {
      EXPECT_EQ(ui.Text(Path("textTime")), UiUtil::ClockText(c.after));
      ASSERT_EQ(reports->sent.size(), 1u);
      EXPECT_EQ(reports->sent[0], (fakes::SentEvent{"600", "광고_버프_공격력 증가", ""}));
      EXPECT_TRUE(slot(2).effectLevelUP->activeSelf());
    } else {
      EXPECT_EQ(NoticeText(), "버프 시간이 최대 입니다");
      EXPECT_TRUE(reports->sent.empty());
    }
  }
  // The last grant was in the second case; the refused third case added about 1.3 s, so the effect
  // has had roughly 3 s to end.
  world.RunFor(1.5);
  EXPECT_FALSE(slot(2).effectLevelUP->activeSelf());
}

TEST_F(AdsBuffTest, AFailedAdvertisementAddsNothing) {
  panel->OpenPanel(&slot(0));
  // The advertisement opens but closes without its reward, which must count as a failure: a
  // notice, no time and no report.
  service.ScriptShow(eng::AdShowScript::CloseWithoutReward());
  ASSERT_TRUE(ui.Click(Path("btnAds")));
  world.RunFor(0.5);
  EXPECT_EQ(NoticeText(), "광고 실패");
  EXPECT_EQ(slot(0).remainingSeconds, 0);
  EXPECT_TRUE(reports->sent.empty());
}

TEST_F(AdsBuffTest, WithFreeAdsEveryBuffIsFullAndNothingCountsDown) {
  Load("{7200,0,59}");
  ads->isFreeAds = true;
  controller->OnSecond();  // the next tick switches to free ads
  world.Step();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Free ads change what Time() answers, not the stored seconds, so turning them on does not
    // overwrite what the player had left.
    EXPECT_EQ(slot(i).Time(), Slot_AdsBuff::MaxTime);
    EXPECT_FLOAT_EQ(slot(i).iconProgress->fillAmount(), 1);
  }
  // Slot 1 had 0 seconds stored, so this bonus of 400 can come only from free ads.
  EXPECT_EQ(Bonus(kCoinGain), 400);
  world.RunFor(5);
  EXPECT_EQ(Times(), (std::array<int32_t, 3>{7200, 0, 59}));
  // The save holds the real remaining times and not the 28800 shown on screen.
  EXPECT_EQ(Saved(), "{7200,0,59}");
  panel->OpenPanel(&slot(1));
  EXPECT_EQ(ui.Text(Path("textTime")), "8:00:00");
  EXPECT_FLOAT_EQ(panel->slider->value(), 1);
  EXPECT_FALSE(ui.IsShown(Path("btnAds")));
  panel->OnAdsResult(true);  // an answer that comes anyway is not reported
  EXPECT_TRUE(reports->sent.empty());
}

}  // namespace
}  // namespace game
