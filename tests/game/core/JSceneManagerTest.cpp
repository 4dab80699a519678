/*
 * Runs JSceneManager through its boot and through later scene changes, watching scene load events,
 * panel texts and the log. The fixture registers tiny scenes, each with one root object, and
 * records every load in order; PlaceManager then adds a manager whose boot starts once frames run.
 * Tests of later changes first wait for bootFinished, because the boot loads scenes itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"

using testing::ElementsAre;

namespace game {
namespace {

struct BootFixture : testing::Test {
  eng::TestWorld world;
  std::vector<std::string> loaded;
  eng::Connection conn;

  void SetUp() override {
    content::RegisterCoreTemplates(world.world());
    // Each scene creates an object named after it, so finding that object tells whether the scene
    // is still loaded.
    for (const char* name : {"First", "SetupA", "SetupB", "Main", "Town", "Mine"})
      world->RegisterScene(name, [name](eng::World& w, eng::Scene&) { w.CreateObject(std::string(name) + "Root"); });
    // Additive loads get a plus sign, so the list shows the mode as well as the order.
    conn = world->SceneLoaded().Connect([this](eng::Scene& s, eng::LoadSceneMode mode) {
      loaded.push_back(s.name + (mode == eng::LoadSceneMode::Additive ? "+" : ""));
    });
  }

  // Fills in the scene names right after AddComponent and before any frame runs, so the boot works
  // with these values.
  JSceneManager& PlaceManager(std::vector<std::string> setup, std::string main) {
    auto& m = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
    m.gameSceneList = std::move(setup);
    m.mainScene = std::move(main);
    return m;
  }
};

TEST_F(BootFixture, BootsThroughSetupScenesThenTheMainSceneAlone) {
  world->SetResolution(1080, 2400, true);
  auto& m = PlaceManager({"SetupA", "SetupB"}, "Main");
  std::vector<std::string> texts;
  ASSERT_TRUE(world.RunUntil([&] {
    if (m.PanelLoading && m.PanelLoading->textLoading) {
      const std::string t = m.PanelLoading->textLoading->text() + " " + m.PanelLoading->textSlider->text();
      // Polled on every frame but stored only on a change, so the list holds each text once
      // however many frames it stayed.
      if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    return GameConfig::Get().bootFinished;
  }, 100));
  EXPECT_THAT(loaded, ElementsAre("SetupA+", "SetupB+", "Main"));
  // The first entry is an empty loading text, the joining space and 0%.
  EXPECT_THAT(texts, ElementsAre(" 0%", "SetupA 로딩중... 45%", "SetupA 로딩중... 90%", "SetupA 로딩중... 100%",
                                 "SetupB 로딩중... 45%", "SetupB 로딩중... 90%", "SetupB 로딩중... 100%",
                                 "Main 로딩중... 45%", "Main 로딩중... 90%", "Main 로딩중... 100%"));
  // The height is brought down to 1920 and the width follows in proportion: 1080 * 1920 / 2400 =
  // 864.
  EXPECT_EQ(world->Screen().width, 864);
  EXPECT_EQ(world->Screen().height, 1920);
  EXPECT_EQ(world->Screen().targetFrameRate, 60);
  EXPECT_EQ(world->ActiveSceneName(), "Main");
  // Main is loaded alone, which removes the additive set-up scenes and their objects.
  EXPECT_EQ(world->Find("SetupARoot"), nullptr);
  EXPECT_FALSE(m.PanelLoading->gameObject().activeSelf());
  EXPECT_EQ(m.PanelLoading->gameObject().parent(), &m.gameObject());
  EXPECT_EQ(JSceneManager::Instance(), &m);
}

TEST_F(BootFixture, UnsetMainSceneStopsTheBoot) {
  // The text "null" counts as no main scene. The check comes before any loading, so SetupA is not
  // loaded either.
  PlaceManager({"SetupA"}, "null");
  world.RunFrames(10);
  EXPECT_TRUE(world.log().Contains("Main Scene을 반드시 설정해야 합니다"));
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(GameConfig::Get().bootFinished);
}

TEST_F(BootFixture, MissingPanelTemplateStopsTheBoot) {
  // A second world without the core templates, since the fixture's own world has them registered.
  eng::TestWorld bare;
  bare->RegisterScene("Main", [](eng::World&, eng::Scene&) {});
  auto& m = bare.Spawn("JSceneManager").AddComponent<JSceneManager>();
  m.mainScene = "Main";
  bare.RunFrames(5);
  EXPECT_TRUE(bare.log().Contains("패널 샘플을 등록해주세요"));
  EXPECT_EQ(bare->ActiveSceneName(), "");
}

TEST_F(BootFixture, SliderTexts) {
  auto* proto = world->LoadTemplate("Corvane/UI_SceneLoading");
  auto& panel = *world->Instantiate(*proto).GetComponent<UI_SceneLoading>();
  const struct {
    float progress;
    // One decimal is shown, and it is dropped when it is zero: 0.456 gives 45.6%, 0.9 gives 90%.
    const char* want;
  } kCases[] = {{0.456f, "45.6%"}, {0.9f, "90%"}, {0.0f, "0%"}, {1.0f, "100%"}};
  for (const auto& c : kCases) {
    panel.UPdateSlider(c.progress);
    EXPECT_EQ(panel.textSlider->text(), c.want);
    EXPECT_FLOAT_EQ(panel.imgSlider->fillAmount(), c.progress);
  }
  EXPECT_EQ(panel.textTip->text(), "");  // no tip registered
  panel.RegistTip("광석을 캐세요");
  // The tip is written when the panel becomes active, so it has to be switched off and on to show.
  panel.gameObject().SetActive(false);
  panel.gameObject().SetActive(true);
  EXPECT_EQ(panel.textTip->text(), "<팁>\n광석을 캐세요");
}

TEST_F(BootFixture, ThreeLoadsInOneFrameRunInOrderAndSceneActionsRunOnce) {
  auto& m = PlaceManager({}, "Main");
  ASSERT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 100));
  loaded.clear();
  std::vector<std::string> ran;
  m.AddListOnScene("Main", [&] { ran.push_back("now"); });  // the active scene: at once
  const eng::CallbackKey key{&ran, &ran, 1};
  // Both actions carry the same key and merge into one, so "mine" is expected once.
  for (int i = 0; i < 2; ++i) m.AddListOnScene("Mine", eng::Action(key, [&] { ran.push_back("mine"); }));
  m.AddListOnScene("Town", [&] { ran.push_back("town-" + world->ActiveSceneName()); });
  m.DelaySceneLoad([&ran]() -> eng::Task<> {
    ran.push_back("delayed");
    co_return;
  });
  m.LoadScene("Town");
  m.LoadScene("Mine");
  m.LoadScene("Town");
  EXPECT_TRUE(m.isLoading());
  ASSERT_TRUE(world.RunUntil([&] { return loaded.size() == 3 && !m.isLoading(); }, 200));
  EXPECT_THAT(loaded, ElementsAre("Town", "Mine", "Town"));
  // Loading Town a second time does not run its action again, as scene actions are used up by the
  // first visit. The text "town-Town" shows that the scene was already active when the action ran,
  // and "delayed" comes before any scene action.
  EXPECT_THAT(ran, ElementsAre("now", "delayed", "town-Town", "mine"));
  EXPECT_TRUE(m.IsSceneNow("Town"));
  // Scene names are compared with case.
  EXPECT_FALSE(m.IsSceneNow("town"));
  EXPECT_FALSE(m.PanelLoading->gameObject().activeSelf());
}

TEST_F(BootFixture, FailingSceneActionDoesNotStallLaterChanges) {
  auto& m = PlaceManager({}, "Main");
  ASSERT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 100));
  int after = 0;
  m.AddListOnScene("Town", [] { throw std::runtime_error("bad action"); });
  m.AddListOnScene("Town", [&] { ++after; });
  m.LoadScene("Town");
  m.LoadScene("Mine");
  ASSERT_TRUE(world.RunUntil([&] { return world->ActiveSceneName() == "Mine" && !m.isLoading(); }, 200));
  // The action after the throwing one still ran, and the queued change to Mine was reached.
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(world.log().Contains("bad action"));
  m.LoadScene("Nope");  // unknown: logged, and the change still ends
  ASSERT_TRUE(world.RunUntil([&] { return !m.isLoading(); }, 50));
  m.LoadScene("Town");
  ASSERT_TRUE(world.RunUntil([&] { return world->ActiveSceneName() == "Town"; }, 50));
}

TEST_F(BootFixture, ASecondManagerDestroysItself) {
  auto& m = PlaceManager({}, "Main");
  auto& second = world.Spawn("Other").AddComponent<JSceneManager>();
  // Goes empty when its object is destroyed, so it can be asked after the frame, when the
  // reference named second may no longer be used.
  eng::Ref<eng::SceneObject> ref = &second.gameObject();
  world.RunFrames(1);
  EXPECT_TRUE(ref.IsEmpty());
  EXPECT_EQ(JSceneManager::Instance(), &m);
}

}  // namespace
}  // namespace game
