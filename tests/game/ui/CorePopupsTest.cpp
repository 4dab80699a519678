/*
 * Tests the shared popups of the core UI holder, the nickname rules and panel, and the version
 * panel. Most tests open a popup through the holder, let the test world run, press buttons by path
 * and read back the texts and visibility. Popups that stop the game set the time scale to 0, while
 * the notice and the wait panel keep counting on real time. Several results are read from the
 * notice's text, which other popups write to, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Platform.h"
#include "engine/services/UrlOpener.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/ui/UI_VersionCheck.h"

namespace game {
namespace {

// Members are built in the order they are declared, so the world exists before the driver that is
// bound to it. The holder is fetched only in SetUp, after its templates are registered.
struct PopupFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  JCore_UI* core = nullptr;
  void SetUp() override {
    content::RegisterCoreTemplates(world.world());
    core = JCore_UI::Instance();
    ASSERT_NE(core, nullptr);
  }
  // The holder made by its accessor bears the copy's name.
  std::string P(const std::string& path) const { return core->gameObject().name() + "/" + path; }
};

TEST_F(PopupFixture, HolderHidesItsPopupsAndSurvivesLoads) {
  EXPECT_FALSE(core->UI_Notice->gameObject().activeSelf());
  EXPECT_FALSE(core->JCore_UI_Wait->gameObject().activeSelf());
  EXPECT_FALSE(core->JCore_UI_Block->gameObject().activeSelf());
  EXPECT_FALSE(core->JCore_UI_Confirm->gameObject().activeSelf());
  // An empty scene is enough: the point is that the accessor returns the same holder after the
  // load.
  world->RegisterScene("Town", [](eng::World&, eng::Scene&) {});
  ASSERT_TRUE(world.LoadScene("Town"));
  EXPECT_EQ(JCore_UI::Instance(), core);
  auto& shell = *JGameManager::Instance();
  shell.SetOfflineMode();
  EXPECT_EQ(core->UI_Notice->textMsg->text(), "서버와의 연결이 끊어졌습니다\n오프라인모드로 전환합니다");
}

TEST_F(PopupFixture, NoticeStaysFadesOnRealTimeAndRestarts) {
  auto& n = *core->UI_Notice;
  n.Notice("코인 획득");
  EXPECT_TRUE(n.gameObject().activeSelf());
  EXPECT_EQ(n.textMsg->color(), eng::Color::White());
  world.RunFor(2.0, 0.1);
  // Two of the first notice's 2.5 s are gone. Without a restart it would run out during the 1.8 s
  // that follow; with it 0.7 s remain, just before the fade of the last 0.6 s, so the text is
  // still fully opaque.
  n.Notice(std::string("다시"), eng::Color::Red());  // restarts the 2.5 s
  world->SetTimeScale(0.0f);                         // real time: still counts down
  world.RunFor(1.8, 0.1);
  EXPECT_FLOAT_EQ(n.textMsg->alpha(), 1.0f);
  EXPECT_EQ(n.textMsg->color().r, 1.0f);
  world.RunFor(0.3, 0.1);  // 0.4 s left: fading
  EXPECT_NEAR(n.textMsg->alpha(), 0.4f / 0.6f, 0.02f);
  // The background fades from its own 0.7, so with 0.4 s of 0.6 left it is near 0.47 while the
  // text is near 0.67.
  EXPECT_NEAR(n.imgBg->alpha(), 0.7f * 0.4f / 0.6f, 0.02f);
  EXPECT_TRUE(n.gameObject().activeSelf());
  world.RunFor(0.4, 0.1);
  EXPECT_FALSE(n.gameObject().activeSelf());
  n.Notice(42);
  EXPECT_EQ(n.textMsg->text(), "42");
}

TEST_F(PopupFixture, WaitCountsDownOnRealTimeAndRefusesASecondOpen) {
  auto& w = *core->JCore_UI_Wait;
  int timeouts = 0;
  w.OpenWait("데이터 로딩중입니다", [&] { ++timeouts; }, 3);
  EXPECT_EQ(w.textCount->text(), "3");
  EXPECT_FALSE(w.btnClose->gameObject().activeSelf());
  // The refused call leaves the first text, count and action in place and only writes to the log.
  w.OpenWait("again", nullptr, 9);
  EXPECT_TRUE(world.log().Contains("UI_Wait 중복 실행"));
  EXPECT_EQ(w.textWait->text(), "데이터 로딩중입니다");
  world->SetTimeScale(0.0f);
  world.RunFor(1.0);
  EXPECT_EQ(w.textCount->text(), "2");
  // Together with the first second this makes 3.1 s, just past the limit of 3. The action runs
  // once, and the panel stays open with its close button now showing, so closing is left to the
  // player.
  world.RunFor(2.1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(w.textCount->text(), "서버와 통신이 지연되고 있습니다\n우측 상단의 취소 버튼을 통해\n대기 창을 닫을 수 있습니다");
  EXPECT_TRUE(w.btnClose->gameObject().activeSelf());
  world.RunFrames(1);
  EXPECT_TRUE(ui.Click(P("JCore_UI_Wait/btnClose")));
  world.RunFrames(1);
  EXPECT_FALSE(w.gameObject().activeSelf());
}

TEST_F(PopupFixture, ConfirmRunsItsActionThenHidesAndDestroysThePlacedCopy) {
  auto& c = *core->JCore_UI_Confirm;
  auto& extra = world.Spawn("Reward");
  int confirmed = 0;
  // The last argument decides whether a press on the background closes the panel; here it is off,
  // and the second opening below turns it on.
  c.OpenConfirm([&] { ++confirmed; }, "구매하시겠습니까?", &extra, false);
  world.RunFrames(1);
  ASSERT_EQ(c.trGrid->children().size(), 1u);
  // A Ref and not a plain pointer, since the copy is destroyed with the confirmation: the Ref then
  // reads as empty and can still be asked.
  eng::Ref<eng::SceneObject> placed = c.trGrid->children()[0];
  EXPECT_EQ(placed->name(), "Reward (Copy)");
  EXPECT_EQ(ui.Text(P("JCore_UI_Confirm/frame/textInfo")), "구매하시겠습니까?");
  ui.Tap({50, 50});  // the background, outside the frame; closeOnBg off: stays
  world.RunFrames(1);
  EXPECT_TRUE(c.gameObject().activeSelf());
  EXPECT_TRUE(ui.Click(P("JCore_UI_Confirm/frame/btnConfirm")));
  world.RunFrames(2);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(c.gameObject().activeSelf());
  EXPECT_TRUE(placed.IsEmpty());
  // Neither an action nor an object to place is required.
  c.OpenConfirm(nullptr, "닫기", nullptr, true);
  world.RunFrames(1);
  ui.Tap({50, 50});
  world.RunFrames(1);
  EXPECT_FALSE(c.gameObject().activeSelf());
}

TEST_F(PopupFixture, BlockStopsGameTimeAndItsButtonQuits) {
  core->JCore_UI_Block->OpenPanel("인터넷 연결이 필요합니다");
  // The time stops as soon as the panel opens, before any frame runs.
  EXPECT_EQ(world->Clock().timeScale(), 0.0f);
  world.RunFrames(1);
  EXPECT_EQ(ui.Text(P("JCore_UI_Block/textInfo")), "인터넷 연결이 필요합니다");
  EXPECT_TRUE(ui.Click(P("JCore_UI_Block/btnClose")));
  world.RunFrames(1);
  EXPECT_TRUE(world.log().Contains("게임종료"));
  EXPECT_TRUE(world->QuitRequested());
}

// The order shows in the one-character names: an underscore is also too short, yet it gets the
// message about characters. Length is counted in characters and not bytes: twelve syllables pass
// although they take 36 bytes in UTF-8, and thirteen letters fail.
TEST(NicknameTest, ChecksCharactersBeforeLength) {
  const struct {
    const char* name;
    const char* want;
  } kCases[] = {
      {"광부", ""},
      {"abcDEF123", ""},
      {"가", "닉네임은 최소 2글자 이상 12글자 이하여야 합니다"},
      {"abcdefghijklm", "닉네임은 최소 2글자 이상 12글자 이하여야 합니다"},
      {"가나다라마바사아자차카타", ""},
      {"a_b", "사용할 수 없는 닉네임입니다"},
      {"ab!", "사용할 수 없는 닉네임입니다"},
      {"_", "사용할 수 없는 닉네임입니다"},
      {"ㄱㄴ", "사용할 수 없는 닉네임입니다"},  // letters, not syllables
      {"ab cd", "사용할 수 없는 닉네임입니다"},
      {"", "닉네임은 최소 2글자 이상 12글자 이하여야 합니다"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JCore_UI_Nickname::CheckNickname(c.name), c.want);
  }
}

TEST_F(PopupFixture, NicknamePanelNotices) {
  auto* proto = world->LoadTemplate("Corvane/JCore_UI_Nickname");
  auto& panel = *world->Instantiate(*proto).GetComponent<JCore_UI_Nickname>();
  std::vector<std::string> entered;
  // Stands in for the code that would register the name; it collects whatever the panel passes on.
  struct Sink : eng::Lifetime {
    std::vector<std::string>* out;
    void On(std::string n) { out->push_back(n); }
  } sink;
  sink.out = &entered;
  panel.onNicknameEntered.AddListener(eng::Callback<std::string>::Bind<&Sink::On>(&sink));
  panel.ShowPanel();
  world.RunFrames(1);
  const std::string root = panel.gameObject().name();
  // The refused name must stop at the notice. The list checked further down holds only the second
  // name, so the first never reached the listener.
  EXPECT_TRUE(ui.SetInput(root + "/inputField", "a_b"));
  world.RunFrames(1);
  EXPECT_TRUE(ui.Click(root + "/btnRegistNickname"));
  world.RunFrames(1);
  EXPECT_EQ(core->UI_Notice->textMsg->text(), "사용할 수 없는 닉네임입니다");
  EXPECT_TRUE(ui.SetInput(root + "/inputField", "광부1"));
  world.RunFrames(1);
  EXPECT_TRUE(ui.Click(root + "/btnRegistNickname"));
  world.RunFrames(1);
  EXPECT_THAT(entered, testing::ElementsAre("광부1"));
  // A name already taken keeps the panel open for another try; success closes it.
  panel.FailRegistNickname();
  EXPECT_EQ(core->UI_Notice->textMsg->text(), "이미 등록된 닉네임 입니다");
  EXPECT_TRUE(panel.gameObject().activeSelf());
  panel.SuccessRegistNickname();
  EXPECT_EQ(core->UI_Notice->textMsg->text(), "닉네임 등록이 완료되었습니다");
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(PopupFixture, NicknameOutcomesOnShownAndHiddenPanels) {
  auto* proto = world->LoadTemplate("Corvane/JCore_UI_Nickname");
  auto& panel = *world->Instantiate(*proto).GetComponent<JCore_UI_Nickname>();
  panel.gameObject().SetActive(false);
  // Cleared first, so that any text found afterwards must come from the call under test.
  core->UI_Notice->textMsg->SetText("");
  panel.SuccessRegistNickname();  // nobody is waiting for it
  EXPECT_EQ(core->UI_Notice->textMsg->text(), "");
  EXPECT_FALSE(panel.gameObject().activeSelf());

  panel.ShowPanel();
  world.RunFrames(1);
  // Unlike a taken name, an error closes the panel as well as giving a notice.
  panel.Error();
  EXPECT_EQ(core->UI_Notice->textMsg->text(), "오류로 인해 닉네임 등록이 실패하였습니다");
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(PopupFixture, PolicyShowsUntilAgreedAndRemembersByTheFile) {
  auto& p = *core->JCore_UI_Policy;
  p.CheckPolicyAgreeData();
  EXPECT_TRUE(p.gameObject().activeSelf());
  world.RunFrames(1);
  EXPECT_TRUE(ui.Click(P("JCore_UI_Policy/btn")));
  world.RunFrames(1);
  EXPECT_FALSE(p.gameObject().activeSelf());
  EXPECT_TRUE(world->Data()->HasFile("policyAgree.dat"));
  // The file written by the agreement is found this time, so the panel stays closed.
  p.CheckPolicyAgreeData();
  EXPECT_FALSE(p.gameObject().activeSelf());
}

TEST_F(PopupFixture, VersionCheckPanels) {
  auto& o = world.Spawn("UI_VersionCheck");
  o.SetActive(false);  // fields are set before creation, as in the scene
  auto& v = o.AddComponent<UI_VersionCheck>();
  for (const char* b : {"btnStore", "btnCafe_Update", "btnCafe", "btnPlay"}) {
    auto& bo = world.Spawn(b, &o);
    bo.AddComponent<eng::Button>();
  }
  v.btnStore = o.FindChild("btnStore")->GetComponent<eng::Button>();
  v.btnCafe_Update = o.FindChild("btnCafe_Update")->GetComponent<eng::Button>();
  v.btnCafe = o.FindChild("btnCafe")->GetComponent<eng::Button>();
  v.btnPlay = o.FindChild("btnPlay")->GetComponent<eng::Button>();
  v.textTitle = &world.Spawn("title", &o).AddComponent<eng::StyledText>();
  v.textInfo = &world.Spawn("info", &o).AddComponent<eng::StyledText>();
  o.SetActive(true);  // creation binds the buttons
  // The maintenance type stops the time and offers the community button but not the play button.
  v.OpenPanel(UI_VersionCheck::TYPE_DISABLE);
  EXPECT_EQ(v.textTitle->text(), "- 서버 점검중 -");
  EXPECT_EQ(world->Clock().timeScale(), 0.0f);
  EXPECT_TRUE(v.btnCafe->gameObject().activeSelf());
  EXPECT_FALSE(v.btnPlay->gameObject().activeSelf());
  v.btnCafe->Click();
  // The local opener records addresses, so the test can compare the one asked for with the build
  // settings.
  auto& urls = dynamic_cast<eng::LocalUrlOpener&>(eng::Platform::Of(world.world()).urls());
  ASSERT_EQ(urls.Opened().size(), 1u);
  EXPECT_EQ(urls.Opened()[0], BuildSettings::Get().communityUrl);
  // The first panel left the scale at 0. It is set back to 1 so that the check below shows the
  // beta type does not stop the time.
  world->SetTimeScale(1.0f);
  v.OpenPanel(UI_VersionCheck::TYPE_BETA);
  EXPECT_TRUE(v.btnPlay->gameObject().activeSelf());
  EXPECT_EQ(world->Clock().timeScale(), 1.0f);
  v.btnPlay->Click();
  EXPECT_FALSE(o.activeSelf());
  // The play button has just closed the panel, and type 3 must not bring it back.
  v.OpenPanel(3);
  EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace game
