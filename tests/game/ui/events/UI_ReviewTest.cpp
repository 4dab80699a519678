/*
 * Follows the review popup from its saved state to the player's answer. State -1 is not asked yet,
 * 1 is later, 0 is refused and 2 is reviewed; the last two no longer count reborns. While it
 * listens, each reborn raises a count. The popup shows once the count reaches 1, the tutorial step
 * is done and the tutorial box is hidden. LoadData has to run first, since it sets the state and
 * starts the listening.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/UrlOpener.h"
#include "engine/storage/DeviceInfo.h"
#include "game/combat/PlayerController.h"
#include "game/core/JSaveFile.h"
#include "game/data/core/GameConfig.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/BackKeyHandler.h"
#include "game/ui/events/UI_Review.h"
#include "tests/game/ui/events/EventScreensFixture.h"

namespace game::testing_events {
namespace {

constexpr const char* kFrame = "UI_Manager/UI_Review/Frame/";

struct ReviewFixture : EventScreensFixture {
  UI_Review& review = Screen<UI_Review>(manager->UI_Review);
  PlayerController* player = nullptr;

  // Sets up the conditions under which a reborn asks: a player to listen to and the finished
  // tutorial step. Tests then take single conditions away.
  ReviewFixture() {
    player = &world.Spawn("Player").AddComponent<PlayerController>();
    game->Player = player;
    tutorial.completedStepIds.push_back(UI_Review::kTutorialStep);
    world->Device()->SetPlatformName("Android");
  }
  void Load(const std::string& text) {
    registry().SetText(UI_Review::kSaveKey, text);
    review.LoadData();
  }
  bool Shown() { return review.gameObject().activeSelf(); }
  void Reborn() {
    player->onReborn.Invoke();
    world.Step();
  }
  // Answers with the button and lets the popup go away.
  void Answer(const char* button) {
    ASSERT_TRUE(ui.Click(std::string(kFrame) + button));
    // Longer than the closing animation, which ends between 0.7 and 0.85 seconds.
    world.RunFor(0.9);
    ASSERT_FALSE(Shown());
  }
  // Keeps the 600 events whose second text is empty, so other events the game sends do not disturb
  // the comparison.
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& e : server->sent)
      if (e.code == "600" && e.text2.empty()) out.push_back(e.text1);
    return out;
  }
  const std::vector<std::string>& Opened() {
    // A cast to a reference throws when the opener is of another type, so a wrong setup fails here
    // at once.
    return dynamic_cast<eng::LocalUrlOpener&>(eng::Platform::Of(world.world()).urls()).Opened();
  }
};

TEST_F(ReviewFixture, TheFirstRebornAfterTheTutorialAsks) {
  Load("");
  Load("x");  // unreadable: not asked yet, and still one listener
  EXPECT_EQ(review.reviewState, -1);
  EXPECT_FALSE(Shown());
  Reborn();
  EXPECT_TRUE(Shown());
  // Two listeners, one from each load, would have counted this reborn twice.
  EXPECT_EQ(review.rebornCount, 1);
  EXPECT_TRUE(review.btnLater->interactable());
  Reborn();  // counted while shown
  EXPECT_EQ(review.rebornCount, 2);
}

TEST_F(ReviewFixture, LaterAsksAgainOnTheFifthReborn) {
  Load("");
  Reborn();
  Answer("btnLater");
  EXPECT_EQ(review.reviewState, 1);
  // Four reborns bring the count from -4 to 0, which is not enough. The fifth brings it to 1 and
  // asks again.
  EXPECT_EQ(review.rebornCount, -4);
  EXPECT_THAT(Labels(), testing::ElementsAre("리뷰나중에"));
  for (int i = 0; i < 4; ++i) {
    Reborn();
    EXPECT_FALSE(Shown()) << i;
  }
  Reborn();
  EXPECT_TRUE(Shown());
}

TEST_F(ReviewFixture, NeverIsFinalAndFinalAnswersFollowNoReborns) {
  Load("-1");
  Reborn();
  Answer("btnReject");
  EXPECT_EQ(review.reviewState, 0);
  EXPECT_THAT(Labels(), testing::ElementsAre("리뷰거절"));
  Reborn();
  EXPECT_FALSE(Shown());
  for (const char* saved : {"0", "2"}) {
    SCOPED_TRACE(saved);
    Load(saved);
    // Compared with its own earlier value, as this test is about the count standing still and not
    // about its size.
    const int count = review.rebornCount;
    Reborn();
    EXPECT_EQ(review.rebornCount, count);
  }
}

TEST_F(ReviewFixture, ReviewOpensTheStorePageAndTellsTheServerOnAndroidOnly) {
  for (const char* platform : {"Android", "iOS"}) {
    SCOPED_TRACE(platform);
    world->Device()->SetPlatformName(platform);
    // The sent events are cleared for each platform, but the opened pages are not. That is why two
    // pages are expected at the end.
    server->sent.clear();
    Load("1");
    Reborn();
    ASSERT_TRUE(Shown());
    Answer("btnReview");
    EXPECT_EQ(review.reviewState, 2);
    // The page opens on both platforms. What differs is the message to the server, in whose place
    // iOS is expected to log a line.
    EXPECT_EQ(Opened().back(), BuildSettings::Get().storeUrl);
    if (std::string(platform) == "Android")
      EXPECT_THAT(Labels(), testing::ElementsAre("리뷰할게"));
    else
      EXPECT_EQ(world.log().Count("리뷰 링크는 Android 디바이스에서만 작동합니다."), 1);
  }
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(ReviewFixture, AdFreePlayersAnswerWithoutALog) {
  JAds::Instance()->isFreeAds = true;
  Load("");
  Reborn();
  Answer("btnLater");
  // The answer still counts. Only its label is held back.
  EXPECT_EQ(review.reviewState, 1);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(ReviewFixture, ARebornUnderTheTutorialBoxCountsWithoutAsking) {
  Load("");
  auto* box = dynamic_cast<eng::Component*>(TutorialViews::Box());
  ASSERT_NE(box, nullptr);
  // The tutorial step is done here, so the visible box alone keeps the popup away.
  box->gameObject().SetActive(true);
  Reborn();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(review.rebornCount, 1);
  box->gameObject().SetActive(false);
  tutorial.completedStepIds.clear();  // and not before the tutorial's step
  Reborn();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(review.rebornCount, 2);
}

TEST_F(ReviewFixture, BackClosesWithoutAnAnswerAndEveryCloseSaves) {
  // Gives the registry a save file to write into, so that closing can produce a file.
  registry().ApplySaveFile(std::make_shared<JSaveFile>());
  Load("");
  GameConfig::Get().saveBlocked = false;
  Reborn();
  // Taken while the popup is shown, so it includes the popup's own back action. That action must
  // be gone as soon as closing starts, not when the animation ends.
  const size_t actions = BackKeyHandler::Instance().backActions().size();
  ui.PressKey(eng::KeyCode::Escape);
  world.Step();
  EXPECT_EQ(BackKeyHandler::Instance().backActions().size(), actions - 1);
  // The buttons are off during the animation, so no answer can be given to a popup that is already
  // leaving.
  EXPECT_FALSE(review.btnReview->interactable());
  world.RunFor(0.7);
  EXPECT_TRUE(Shown());
  world.RunFor(0.15);
  EXPECT_FALSE(Shown());
  // Back is no answer: the state stays at not asked and no label is sent, yet the state is saved.
  EXPECT_EQ(review.reviewState, -1);
  EXPECT_TRUE(Labels().empty());
  EXPECT_TRUE(world->Data()->HasFile("LocalPlayerData.dat"));
  EXPECT_EQ(registry().GetText(UI_Review::kSaveKey), "-1");
  EXPECT_EQ(UI_Review::kSaveKey, 502);
}

TEST_F(ReviewFixture, NoSaveWhileSavingIsBlocked) {
  registry().ApplySaveFile(std::make_shared<JSaveFile>());
  Load("");
  // The flag is the difference from the test above. The popup closes in the same way but must
  // leave no file.
  GameConfig::Get().saveBlocked = true;
  Reborn();
  Answer("btnReject");
  EXPECT_FALSE(world->Data()->HasFile("LocalPlayerData.dat"));
}

}  // namespace
}  // namespace game::testing_events
