// Every screen of the game laid out so that nothing overlaps and nothing is cut: the screen tour opens
// each one in turn, on a new player's game and on one that has played every mode, and each is checked
// at the reference size and at 720 × 1280 over every shown graphic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/ScreenTour.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/data/core/TimeUtil.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_SpecialShop.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

struct Size {
  int width, height;
  float minTapTarget;  // the tap minimum holds at the reference size
};
constexpr Size kSizes[] = {{1080, 1920, 88}, {720, 1280, 0}};

struct Found {
  std::string key;   // "<game> <screen> <width>x<height> <rule> <first> <second>": what the known list holds
  std::string text;  // the whole violation with its rects and texts
};

// The violations still known, one key a line: each is a layout still to mend, and the test fails on
// any other. Set DELVARIN_LAYOUT_KNOWN_WRITE to a file to write the keys found.
std::set<std::string> KnownViolations() {
  std::set<std::string> known;
  std::ifstream in(std::string(DELVARIN_SOURCE_DIR) + "/tests/app/scenarios/ScreenLayoutKnown.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') known.insert(line);
  return known;
}

void CheckAgainstKnown(const std::vector<Found>& found) {
  const std::set<std::string> known = KnownViolations();
  std::set<std::string> keys;
  for (const Found& f : found) {
    keys.insert(f.key);
    if (!known.count(f.key)) ADD_FAILURE() << f.text;
  }
  if (const char* out = std::getenv("DELVARIN_LAYOUT_KNOWN_WRITE")) {
    std::ofstream file(out, std::ios::app);
    for (const std::string& k : keys) file << k << "\n";
  }
  std::cout << keys.size() << " known layout faults still shown\n";
}

// Each violation of the shown screen at every size, "<screen> <width>x<height>" before each; the screen
// is left at the size it had.
std::vector<Found> AuditAtEachSize(eng::World& world, const std::string& game, const std::string& shown) {
  std::vector<Found> out;
  eng::ScreenState& screen = world.Screen();
  const eng::ScreenState reference = screen;
  for (const Size& size : kSizes) {
    screen.width = size.width;
    screen.height = size.height;
    const std::string where = shown + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
    for (const eng::LayoutViolation& v : eng::LayoutAudit::Run(world, {size.minTapTarget}))
      out.push_back({game + " " + where + " " + v.rule + " " + v.first + " " + v.second,
                     where + ": " + v.Describe()});
  }
  screen = reference;
  return out;
}

// Each violation of every screen the tour shows.
std::vector<Found> TourViolations(GameRun& run, const std::string& game, bool side_modes,
                                  std::set<std::string>* seen, std::vector<std::string>* notes = nullptr) {
  app::ScreenTour tour(side_modes);
  std::vector<Found> out;
  eng::World& world = run.world().world();
  while (!tour.done()) {
    std::string shown;
    const auto poll = [&] {
      shown = tour.Poll(world);
      return !shown.empty() || tour.done();
    };
    if (!run.PlayUntil(poll, 60 * 60 * 20)) {
      ADD_FAILURE() << "the tour stalled";
      break;
    }
    if (shown.empty()) continue;
    seen->insert(shown);
    const std::vector<Found> found = AuditAtEachSize(world, game, shown);
    out.insert(out.end(), found.begin(), found.end());
    run.PlayFrames(1);  // the layout of the reference size again
  }
  for (const std::string& note : tour.notes()) std::cout << "tour: " << note << "\n";
  if (notes) *notes = tour.notes();
  return out;
}

TEST(ScreenLayoutRunTest, EveryScreenOfANewPlayer) {
  ScratchFolder folder;
  GameRun run(folder.path());
  run.player().FollowGuide(false);
  ASSERT_TRUE(run.Boot());
  std::set<std::string> seen;
  CheckAgainstKnown(TourViolations(run, "new", false, &seen));
  for (const char* name : {"mine", "town", "contents", "shop-store", "mercenaries", "equipment", "settings"})
    EXPECT_TRUE(seen.count(name)) << name;
}

// The in-run screen as a player sees it after some play, which the tour's first minutes do not show:
// a long quest text on the quest panel and both record texts of the gauge, on either side of their
// sliders (the current record's text changes side past 60 % of the floor).
TEST(ScreenLayoutRunTest, TheRunScreenWithALongQuestAndBothRecords) {
  ScratchFolder folder;
  GameRun run(folder.path());
  run.player().FollowGuide(false);
  ASSERT_TRUE(run.Boot());
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine(); }, 60 * 60));
  run.PlayFrames(60);
  eng::World& world = run.world().world();
  eng::UiDriver ui(world);
  const auto text = [&](const std::string& path) {
    eng::SceneObject* o = ui.Find(path);
    return o ? o->GetComponent<eng::TextBase>() : nullptr;
  };
  constexpr const char* kGauge = "UI_Manager/UI_Controller/UI_Record/";
  constexpr const char* kPanel = "UI_Manager/UI_Controller/UI_Tutorial/";
  eng::TextBase* before = text(std::string(kGauge) + "text_record_before");
  eng::TextBase* now = text(std::string(kGauge) + "text_record_now");
  eng::TextBase* info = text(std::string(kPanel) + "text_Info");
  eng::TextBase* name = text(std::string(kPanel) + "text_Name");
  ASSERT_TRUE(before && now && info && name);
  for (const char* path : {"slider_record_before", "record_handle_before", "text_record_before"})
    if (eng::SceneObject* o = ui.Find(std::string(kGauge) + path)) o->SetActive(true);
  std::vector<Found> found;
  for (const float now_x : {110.0f, -110.0f}) {
    name->SetText("가이드 퀘스트 223");
    info->SetText("소울 스톤을 사용하여 메인 캐릭터의 레벨을 올리세요");
    before->SetText("99,999m\n(59:59)");
    now->SetText("99,999m\n(59:59)");
    eng::Vector3 p = now->transform().localPosition();
    p.x = now_x;
    now->transform().SetLocalPosition(p);
    for (const Found& f : AuditAtEachSize(world, "new", "mine"))
      if (f.key.find("UI_Controller") != std::string::npos) found.push_back(f);
  }
  for (const Found& f : found) ADD_FAILURE() << f.text;
}

// The town's event buttons show once the guide has reached their quest, and the special offer's while
// an offer runs: a player past both sees them over the mine and beside every open panel.
TEST(ScreenLayoutRunTest, EveryScreenOfAPlayerWithTheEventButtons) {
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot());
  eng::World& world = run.world().world();
  eng::UiDriver ui(world);
  constexpr const char* kEvents = "UI_Manager/UI_Town/EventMenu/";
  const auto shown = [&](const char* menu) { return ui.IsShown(std::string(kEvents) + menu); };
  ASSERT_TRUE(run.PlayUntil(
      [&] {
        return shown("Btn_Menu_Attendance") && shown("Btn_Menu_AttendanceNew") && shown("Btn_Menu_Pass");
      },
      60 * 60 * 30));
  game::UI_Manager* screens = game::UI_Manager::Find();
  auto* offer = screens ? dynamic_cast<game::UI_SpecialShop*>(screens->UI_SpecialShop.Get()) : nullptr;
  ASSERT_TRUE(offer);
  offer->SetShopdata("special_1", game::TimeUtil::Now().AddSeconds(24 * 3600));
  run.player().FollowGuide(false);
  run.PlayFrames(2);
  ASSERT_TRUE(shown("Btn_Menu_Special"));
  std::set<std::string> seen;
  std::vector<std::string> notes;
  CheckAgainstKnown(TourViolations(run, "events", false, &seen, &notes));
  for (const char* name : {"town", "attendance", "pass", "special-offer"})
    EXPECT_TRUE(seen.count(name)) << name;
  // Each event menu was pressed as a player presses it.
  for (const std::string& note : notes) EXPECT_EQ(note.find(kEvents), std::string::npos) << note;
}

TEST(ScreenLayoutRunTest, EveryScreenOfAPlayerWhoPlayedEveryMode) {
  ScratchFolder folder;
  GameRun run(folder.path());
  run.SkipTutorial();
  ASSERT_TRUE(run.Boot());
  std::set<std::string> seen;
  CheckAgainstKnown(TourViolations(run, "played", true, &seen));
  for (const char* name : {"mode-goldentemple", "mode-block", "mode-boss", "mode-infinitemine"})
    EXPECT_TRUE(seen.count(name)) << name;
}

}  // namespace
}  // namespace scenarios
