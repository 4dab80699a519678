// A whole game online against a loopback game server: the welcome and the user id at the login, a
// guide quest's claim reported as "600", the save upload and its answer, and a server that closes in
// the middle of a batch, after which the client reconnects and sends what waited, in order, each line
// once. The game is never stepped while the socket works (every wait for it falls between frames), so
// one seed plays the same frames and saves the same bytes on every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/TcpClient.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/WakeSignal.h"
#include "engine/ui/UiDriver.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveFileForms.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServer.h"
#include "game/ui/events/UI_Gift.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr auto kWait = 3000ms;
// Frames for a received batch to be taken by a tick of the client (one each 0.3 s) and dispatched.
constexpr int kDeliveryFrames = 40;

// A text field of a line the client sent; "<none>" when the line or the field cannot be read.
std::string FieldOf(const std::string& line, const std::string& field) {
  const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
  if (!parsed.ok() || !parsed.value.contains(field) || !parsed.value[field].is_string()) return "<none>";
  return parsed.value[field].get<std::string>();
}

// Event codes without the keep-alive lines that go before each of them.
std::vector<std::string> EventsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& line : lines)
    if (const std::string code = FieldOf(line, "eventCode"); code != "990") codes.push_back(code);
  return codes;
}

// The lines of the events with the code.
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::string& code) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (FieldOf(line, "eventCode") == code) found.push_back(line);
  return found;
}

std::vector<std::string> From(const std::vector<std::string>& lines, size_t first) {
  return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())),
                                  lines.end());
}

class OnlineRun {
 public:
  explicit OnlineRun(const std::filesystem::path& folder) : run(folder) {
    run.world()->Statics<game::JServer::ClientSettings>().options.onActivity = wake.Notifier();
    run.UseServer({"127.0.0.1", server.port()});
  }
  static game::JServer& client() { return *game::JServer::Instance(); }
  static eng::TcpClient& socket() { return client().connection->client(); }
  // Waits for the socket's thread without stepping the game (bounded).
  bool Await(const std::function<bool()>& ready) { return wake.WaitUntil(ready, kWait); }
  // Sends a batch from the server; once the client holds it, the game plays the frames that take it.
  void Deliver(size_t connection, const std::string& text) {
    const uint64_t before = socket().BytesReceived();
    server.Send(connection, text);
    ASSERT_TRUE(Await([&] { return socket().BytesReceived() >= before + text.size(); }));
    run.PlayFrames(kDeliveryFrames);
    ASSERT_EQ(client().connection->PendingChunkCount(), 0u);
  }
  // The lines the server got on the connection once it has at least count of them.
  std::vector<std::string> Lines(size_t connection, size_t count) {
    EXPECT_TRUE(server.WaitForLines(connection, count)) << "lines: " << server.Lines(connection).size();
    return server.Lines(connection);
  }
  std::string LocalRecordJson() const {
    const auto record = run.SavedRecord();
    return record ? game::SaveFileJson::Write(*record) : "<no record>";
  }

  eng::WakeSignal wake;
  eng::LoopbackServer server;
  GameRun run;
};

void PlayOnline(OnlineRun& online) {
  GameRun& run = online.run;
  eng::LoopbackServer& server = online.server;
  // The login signs in and connects; the welcome sets the game clock, the user id follows.
  run.player().FollowGuide(false);  // only the lines of the login and the saves
  run.Start();
  ASSERT_TRUE(run.PlayUntil(
      [&] { return game::JServer::Find() && OnlineRun::client().connection->isConnecting; }, 600));
  ASSERT_TRUE(server.WaitForConnections(1));
  ASSERT_TRUE(online.Await([&] { return OnlineRun::socket().IsConnected(); }));
  online.Deliver(0, "111\t2024-01-01 03:59:00*300\tplayer-7*END");
  EXPECT_FALSE(OnlineRun::client().connection->isConnecting);
  EXPECT_EQ(game::GameConfig::Get().userId, "player-7");
  EXPECT_EQ(game::TimeUtil::baseTime(), eng::DateTime(2024, 1, 1, 3, 59, 0));
  EXPECT_THAT(EventsOf(online.Lines(0, 2)), testing::ElementsAre("130"));
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine(); }, 600)) << "scene " << run.SceneName();

  // The first guide quest, wearing all gear, is done by the run's player at the start; its claim is
  // reported with the quest's name and task, and the save that follows goes up as "310".
  ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone() && GameRun::QuestDone(); }, 600));
  size_t before = server.Lines(0).size();
  ASSERT_TRUE(run.ClaimQuest());
  auto sent = From(online.Lines(0, before + 4), before);
  EXPECT_THAT(EventsOf(sent), testing::ElementsAre("600", "310"));
  const auto claims = LinesOf(sent, "600");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_THAT(FieldOf(claims[0], "jsonData"), StartsWith("가이드 퀘스트 1_모든 장비를 착용하세요_"));
  EXPECT_EQ(FieldOf(LinesOf(sent, "310").at(0), "jsonData"), online.LocalRecordJson());
  online.Deliver(0, "310\tsuccess*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u);
  run.Play(0.5);

  // A save goes to the server as "310" with the record; its answer settles the upload.
  before = server.Lines(0).size();
  run.PauseAndResume();
  sent = From(online.Lines(0, before + 4), before);
  EXPECT_THAT(EventsOf(sent), testing::ElementsAre("310", "991"));
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 1u);
  online.Deliver(0, "310\tsuccess*991\t2024-01-01 03:59:40*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u);

  // The server closes in the middle of a batch: the half batch is never dispatched, the lines sent
  // meanwhile wait, and the reconnect sends them after its own connect line, oldest first.
  server.Send(0, "500\tnever shown*");
  server.Close(0);
  ASSERT_TRUE(server.WaitForPeerClosed(0));
  ASSERT_TRUE(online.Await([&] { return !OnlineRun::socket().IsConnected(); }));
  run.PlayFrames(kDeliveryFrames);
  ASSERT_TRUE(run.PlayUntil([&] { return GameRun::QuestDone(); }, 60 * GameRun::kFramesPerMinute))
      << "the second quest's ores";
  ASSERT_TRUE(run.ClaimQuest());  // its report and its save, with no connection
  run.PauseAndResume();           // a save and a time request
  run.PlayFrames(2);
  // The client tries again a second after it lost the connection, not at once.
  ASSERT_TRUE(run.PlayUntil([&] { return !OnlineRun::client().IsBackingOff(); }, 120));
  ASSERT_TRUE(server.WaitForConnections(2)) << "the client reconnects";
  ASSERT_TRUE(online.Await([&] { return OnlineRun::socket().IsConnected(); }));
  EXPECT_THAT(server.Lines(1), testing::IsEmpty()) << "nothing before the welcome";
  const game::JCore_UI* core = game::JCore_UI::Find();
  EXPECT_FALSE(core && core->UI_Notice && core->UI_Notice->gameObject().activeSelf() &&
               core->UI_Notice->textMsg->text() == "never shown")
      << "a batch the server never ended is not dispatched";
  online.Deliver(1, "111\t2024-01-01 04:00:10*END");
  // The connect line with its keep-alive, then the waiting lines as they were queued: the claim, the
  // newest of the two saves (each upload holds the whole record), the time request.
  const auto flushed = online.Lines(1, 5);
  EXPECT_THAT(EventsOf(flushed), testing::ElementsAre("130", "600", "310", "991"))
      << testing::PrintToString(flushed);
  EXPECT_TRUE(OnlineRun::client().pendingMessages.empty());
  ASSERT_EQ(LinesOf(flushed, "600").size(), 1u);
  EXPECT_THAT(FieldOf(LinesOf(flushed, "600")[0], "jsonData"), StartsWith("가이드 퀘스트 2_"));
  ASSERT_EQ(LinesOf(flushed, "310").size(), 1u);
  EXPECT_EQ(FieldOf(LinesOf(flushed, "310")[0], "jsonData"), online.LocalRecordJson()) << "the newest record";
  EXPECT_EQ(LinesOf(server.Lines(0), "600").size(), 1u) << "the second claim never reached the closed one";
  online.Deliver(1, "310\tsuccess*991\t2024-01-01 04:00:11*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u) << "every upload answered";

  run.Quit();
  EXPECT_TRUE(game::GameManager::Find()->LastSave() && *game::GameManager::Find()->LastSave());
}

TEST(ServerRunTest, TheLoginConnectsAClaimAndASaveGoUpAndAClosedServerGetsEveryWaitingLineOnceInOrder) {
  ScratchFolder folder;
  OnlineRun online(folder.path());
  PlayOnline(online);
}

TEST(ServerRunTest, OneSeedOnTwoFreshFoldersPlaysTheSameOnlineGame) {
  ExpectSameOnTwoFreshFolders([](const std::filesystem::path& folder) {
    OnlineRun online(folder);
    PlayOnline(online);
    return OutcomeOf(online.run);
  });
}

// The labels of the client's "600" lines: what the game reports to the server's log.
std::vector<std::string> LogLabelsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> labels;
  for (const std::string& line : lines) {
    const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
    if (parsed.ok() && parsed.value.value("eventCode", "") == "600")
      labels.push_back(parsed.value.value("jsonData", "<no label>"));
  }
  return labels;
}

// The town's features open (the guide quests switched off), logged in and in the mine.
struct ServerTownRunTest : testing::Test {
  void LogIn() {
    run.SkipTutorial();
    run.Start();
    ASSERT_TRUE(run.PlayUntil(
        [&] { return game::JServer::Find() && OnlineRun::client().connection->isConnecting; }, 600));
    ASSERT_TRUE(server.WaitForConnections(1));
    ASSERT_TRUE(online.Await([&] { return OnlineRun::socket().IsConnected(); }));
    Deliver(0, "111\t2024-01-01 03:59:00*300\tplayer-7*END");
    ASSERT_TRUE(run.PlayUntil([&] { return run.InMine() && game::GameConfig::Get().sceneLoaded; }, 600));
    ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 120));
    run.PlayFrames(30);
  }
  void Deliver(size_t connection, const std::string& text) { online.Deliver(connection, text); }
  std::vector<std::string> Lines(size_t connection, size_t count) { return online.Lines(connection, count); }

  ScratchFolder folder;
  OnlineRun online{folder.path()};
  GameRun& run = online.run;
  eng::LoopbackServer& server = online.server;
  eng::WakeSignal& wake = online.wake;
  eng::UiDriver ui{run.world()};
};

TEST_F(ServerTownRunTest, AWatchedAdIsReportedOnceAndWithTheAdsRemovalNothingIs) {
  eng::ScriptedAds& ads = run.UseScriptedAds();
  run.UseScriptedStore();
  LogIn();
  const std::string buffs = "UI_Manager/UI_Town/AdsBuffController/Slot_AdsBuff";
  const std::string panel = "UI_Manager/Panel_InfoAdsBuff/Frame/";
  // A buff's advertisement, answered twice by the ads service: one report.
  ASSERT_TRUE(ui.Click(buffs + "0/btn"));
  run.PlayFrames(2);
  const std::string buff_name = ui.Text(panel + "textName");
  ads.ScriptShow(eng::AdShowScript::Earn().Twice());
  ASSERT_TRUE(ui.Click(panel + "btnAds"));
  run.PlayFrames(60);
  ASSERT_TRUE(ui.Click(panel + "btnClose"));
  run.PlayFrames(2);
  // The ads removal from the store's page.
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen"));
  run.PlayFrames(60);
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/Panel_shop/Pages/Panel_Store/Button_BuyIAP_ads_skip"));
  run.PlayFrames(30);
  ASSERT_TRUE(game::JAds::Find()->isFreeAds);
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose"));
  run.PlayFrames(60);
  // The reborn's tripled settlement, free now: reborn's own report, no advertisement's.
  const std::string reborn = "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/";
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
  run.PlayFrames(60);
  ASSERT_TRUE(ui.Click(reborn + "btn_OpenReborn"));
  run.PlayFrames(2);
  ASSERT_TRUE(ui.Click(reborn + "UI_Reborn/btnOpenCheckRebornAds"));
  run.PlayFrames(2);
  ASSERT_TRUE(ui.Click(reborn + "UI_Reborn/UI_RebornCheck/btnReborn"));
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine() && game::GameConfig::Get().sceneLoaded; }, 600));
  run.PlayFrames(60);
  EXPECT_EQ(ads.calls().show, 1);
  // Every line the client sent, once the reborn's report is in.
  ASSERT_TRUE(wake.WaitUntil(
      [&] {
        for (const std::string& label : LogLabelsOf(server.Lines(0)))
          if (label.rfind("환생_", 0) == 0) return true;
        return false;
      },
      kWait, [&] { run.PlayFrames(1); }));
  std::vector<std::string> ad_labels;
  for (const std::string& label : LogLabelsOf(server.Lines(0)))
    if (label.rfind("광고_", 0) == 0) ad_labels.push_back(label);
  EXPECT_THAT(ad_labels, testing::ElementsAre("광고_버프_" + buff_name));
}

TEST_F(ServerTownRunTest, ACouponAnswerFromTheServerBecomesAGift) {
  LogIn();
  const std::string gift = "UI_Manager/UI_Gift/Frame/";
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/EventMenu/Btn_Menu_Gift/Button"));
  run.PlayFrames(30);
  ASSERT_TRUE(ui.IsShown("UI_Manager/UI_Gift"));
  const size_t before = server.Lines(0).size();
  ASSERT_TRUE(ui.SetInput(gift + "inputField", "DELVARIN01"));
  run.PlayFrames(1);
  ASSERT_TRUE(ui.Click(gift + "btnUseCoupon"));
  run.PlayFrames(1);
  const auto lines = Lines(0, before + 2);
  ASSERT_GE(lines.size(), before + 2);
  const eng::JsonParseResult sent = eng::ParseJson(lines.back(), 1 << 22);
  ASSERT_TRUE(sent.ok());
  EXPECT_EQ(sent.value.value("eventCode", ""), "501");
  EXPECT_EQ(sent.value.value("jsonData", ""), "DELVARIN01");

  // The server's answer names 5,000 diamonds: a gift row that pays once.
  Deliver(0, "501\t{\"itemCode\":\"3\",\"amount\":\"5000\"}*END");
  const game::UI_Gift* box = ui.Get("UI_Manager/UI_Gift")->GetComponent<game::UI_Gift>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->gifts.size(), 1u);
  std::string row;
  for (const eng::SceneObject* child : ui.Get(gift + "Inventory_Gift")->children())
    if (child->activeInHierarchy()) row = gift + "Inventory_Gift/" + child->name();
  ASSERT_FALSE(row.empty()) << "no gift row shown";
  EXPECT_EQ(Held(game::ItemCodes::Dia), 0);
  ASSERT_TRUE(ui.Click(row + "/btnGet"));
  run.PlayFrames(2);
  EXPECT_EQ(Held(game::ItemCodes::Dia), 5000);
  EXPECT_TRUE(box->gifts.empty());
  // An answer nobody asked for adds nothing.
  Deliver(0, "501\t{\"itemCode\":\"3\",\"amount\":\"5000\"}*END");
  EXPECT_TRUE(box->gifts.empty());
}

}  // namespace
}  // namespace scenarios

namespace scenarios {
namespace {

// The clock across runs on one folder: offline, then online with a server whose welcome carries the
// largest date (or no usable time at all), then offline again. The refused welcome leaves the game
// on the device clock, no save goes back in time nor leaves the plausible window, and the last run's
// clock starts just after the second save and moves.
TEST(ServerRunTest, AWelcomeOutsideThePlausibleWindowNeitherFreezesNorRewindsTheClock) {
  for (const char* welcome :
       {"111\t9999-12-31 23:59:59*300\tplayer-7*END", "111\t0001-01-01 00:00:00*END", "111\tnever*END"}) {
    SCOPED_TRACE(welcome);
    ScratchFolder folder;
    auto save_time = [](const GameRun& run) {
      const auto record = run.SavedRecord();
      return record ? game::TimeUtil::TryParsePlausibleSaveText(record->saveTime) : std::nullopt;
    };
    std::optional<eng::DateTime> first, second, third;
    {
      GameRun run(folder.path());
      ASSERT_TRUE(run.Boot());
      run.Play(0.5);
      run.Quit();
      first = save_time(run);
      ASSERT_TRUE(first);
    }
    {
      OnlineRun online(folder.path());
      GameRun& run = online.run;
      run.Start();
      ASSERT_TRUE(run.PlayUntil(
          [&] { return game::JServer::Find() && OnlineRun::client().connection->isConnecting; }, 600));
      ASSERT_TRUE(online.server.WaitForConnections(1));
      ASSERT_TRUE(online.Await([&] { return OnlineRun::socket().IsConnected(); }));
      const eng::DateTime device = run.world()->DeviceClock().Now();
      online.Deliver(0, welcome);
      EXPECT_FALSE(OnlineRun::client().connection->isConnecting) << "the welcome still ends the attempt";
      EXPECT_FALSE(game::TimeUtil::IsTimeSet());
      EXPECT_LT(game::TimeUtil::Now() - device, eng::TimeSpan::FromSeconds(2)) << "the device clock";
      run.PlayFrames(30 * 60);
      run.Quit();
      second = save_time(run);
      ASSERT_TRUE(second) << "the save time stays inside the window";
      EXPECT_GT(*second, *first);
      EXPECT_LE(run.world().log().Count("DateTime:"), 2);
    }
    {
      GameRun run(folder.path());
      const eng::DateTime start = run.world()->DeviceClock().Now();
      EXPECT_EQ(start, second->AddSeconds(1)) << "the device clock starts after the last save";
      ASSERT_TRUE(run.Boot());
      run.Play(0.5);
      EXPECT_GT(game::TimeUtil::Now(), start.AddSeconds(25)) << "the clock moves";
      run.Quit();
      third = save_time(run);
      ASSERT_TRUE(third);
      EXPECT_GT(*third, *second);
      EXPECT_EQ(run.world().log().Count("DateTime:"), 0);
    }
  }
}

}  // namespace
}  // namespace scenarios
