// A whole game online against a loopback game server: the welcome and the user id at the login, the
// save upload and its answer, and a server that closes in the middle of a batch, after which the
// client reconnects and sends what waited, in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/TcpClient.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/WakeSignal.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/GameConfig.h"
#include "game/data/items/InventoryManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServer.h"
#include "game/ui/events/UI_Gift.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 3000ms;

// The event code of a line the client sent.
std::string CodeOf(const std::string& line) {
  const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
  if (!parsed.ok() || !parsed.value.contains("eventCode")) return "<no code>";
  return parsed.value["eventCode"].get<std::string>();
}

std::vector<std::string> CodesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& line : lines) codes.push_back(CodeOf(line));
  return codes;
}

// Event codes without the keep-alive lines that go before each of them.
std::vector<std::string> EventsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& code : CodesOf(lines))
    if (code != "990") codes.push_back(code);
  return codes;
}

struct ServerRunTest : ::testing::Test {
  ServerRunTest() : run(folder.path()) {
    run.world()->Statics<game::JServer::ClientSettings>().options.onActivity = wake.Notifier();
    run.UseServer({"127.0.0.1", server.port()});
  }
  game::JServer& client() { return *game::JServer::Instance(); }
  // Steps frames while the socket works, sleeping only on the client's activity signal (bounded).
  bool Pump(const std::function<bool()>& ready) {
    return wake.WaitUntil(ready, kWait, [&] { run.PlayFrames(1); });
  }
  // Sends a batch from the server and lets the client's ticks dispatch it.
  void Deliver(size_t connection, const std::string& text) {
    const uint64_t before = client().connection->client().BytesReceived();
    server.Send(connection, text);
    ASSERT_TRUE(Pump([&] { return client().connection->client().BytesReceived() >= before + text.size(); }));
    ASSERT_TRUE(run.PlayUntil([&] { return client().connection->PendingChunkCount() == 0; }, 600));
    run.PlayFrames(20);  // one more tick of the client
  }
  // The lines the server got on the connection once it has at least count of them.
  std::vector<std::string> Lines(size_t connection, size_t count) {
    EXPECT_TRUE(server.WaitForLines(connection, count)) << "lines: " << server.Lines(connection).size();
    return server.Lines(connection);
  }
  // The game goes to the background and back, which saves and then asks for the time.
  void PauseAndResume() {
    run.world()->SendApplicationPause(true);
    run.PlayFrames(1);
    run.world()->SendApplicationPause(false);
    run.PlayFrames(1);
  }

  eng::WakeSignal wake;
  eng::LoopbackServer server;
  ScratchFolder folder;
  GameRun run;
};

TEST_F(ServerRunTest, TheLoginConnectsASaveUploadsAndAClosedServerGetsEveryWaitingLineInOrder) {
  // The login signs in and connects; the welcome sets the game clock, the user id follows.
  run.player().FollowGuide(false);  // only the lines of the login and the saves
  run.Start();
  ASSERT_TRUE(run.PlayUntil([&] { return game::JServer::Find() && server.ConnectionCount() > 0; }, 600));
  ASSERT_TRUE(Pump([&] { return client().connection->client().IsConnected(); }));
  Deliver(0, "111\t2024-01-01 03:59:00*300\tplayer-7*END");
  EXPECT_FALSE(client().connection->isConnecting);
  EXPECT_EQ(game::GameConfig::Get().userId, "player-7");
  EXPECT_EQ(game::TimeUtil::baseTime(), eng::DateTime(2024, 1, 1, 3, 59, 0));
  EXPECT_THAT(EventsOf(Lines(0, 2)), testing::ElementsAre("130"));
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine(); }, 600)) << "scene " << run.SceneName();
  run.Play(0.5);

  // A save goes to the server as "310" with the record; its answer settles the upload.
  const size_t before_save = server.Lines(0).size();
  PauseAndResume();
  auto lines = Lines(0, before_save + 4);
  std::vector<std::string> sent(lines.begin() + static_cast<long>(before_save), lines.end());
  EXPECT_THAT(EventsOf(sent), testing::ElementsAre("310", "991"));
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 1u);
  Deliver(0, "310\tsuccess*991\t2024-01-01 03:59:40*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u);

  // The server closes in the middle of a batch: the half batch is never dispatched, the lines sent
  // meanwhile wait, and the reconnect sends them after its own connect line, oldest first.
  server.Send(0, "500\tnever shown*");
  server.Close(0);
  ASSERT_TRUE(server.WaitForPeerClosed(0));
  ASSERT_TRUE(Pump([&] { return !client().connection->client().IsConnected(); }));
  PauseAndResume();  // a save and a time request, with no connection
  run.PlayFrames(2);
  ASSERT_TRUE(server.WaitForConnections(2)) << "the client reconnects";
  ASSERT_TRUE(Pump([&] { return client().connection->client().IsConnected(); }));
  EXPECT_THAT(server.Lines(1), testing::IsEmpty()) << "nothing before the welcome";
  const game::JCore_UI* core = game::JCore_UI::Find();
  EXPECT_FALSE(core && core->UI_Notice && core->UI_Notice->gameObject().activeSelf() &&
               core->UI_Notice->textMsg->text() == "never shown")
      << "a batch the server never ended is not dispatched";
  Deliver(1, "111\t2024-01-01 04:00:10*END");
  lines = Lines(1, 4);  // the connect line with its keep-alive, then the waiting lines as they were queued
  EXPECT_THAT(EventsOf(lines), testing::ElementsAre("130", "310", "991")) << testing::PrintToString(lines);
  EXPECT_TRUE(client().pendingMessages.empty());
  Deliver(1, "310\tsuccess*991\t2024-01-01 04:00:11*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u) << "every upload answered";

  run.Quit();
  EXPECT_TRUE(game::GameManager::Find()->LastSave() && *game::GameManager::Find()->LastSave());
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

double Held(int code) {
  const auto entry = game::InventoryManager::Instance().GetEntry(code);
  return entry ? entry->GetAmount() : 0;
}

// The town's features open (the guide quests switched off), logged in and in the mine.
struct ServerTownRunTest : ServerRunTest {
  void LogIn() {
    run.SkipTutorial();
    run.Start();
    ASSERT_TRUE(run.PlayUntil([&] { return game::JServer::Find() && server.ConnectionCount() > 0; }, 600));
    ASSERT_TRUE(Pump([&] { return client().connection->client().IsConnected(); }));
    Deliver(0, "111\t2024-01-01 03:59:00*300\tplayer-7*END");
    ASSERT_TRUE(run.PlayUntil([&] { return run.InMine() && game::GameConfig::Get().sceneLoaded; }, 600));
    ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 120));
    run.PlayFrames(30);
  }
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
