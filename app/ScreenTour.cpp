/*
 * Plays a fixed script of presses, waits and shots over the game's interface and hands back the
 * name of each screen once it has settled. The constructor has Build queue the whole script; Poll
 * then works through it, running actions until one has to wait or a shot yields a name. Game
 * objects are looked up when an action runs, not when it is queued, since scenes and panels change
 * in between. Presses that cannot be made as a player would make them go into the notes. Shot
 * names and the stop table must agree, because WriteGalleryIndex finds a picture's caption by its
 * name.
 */
#include "app/ScreenTour.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/ScriptedPlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/ModeScreensContent.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/mine/BossManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/modes/RunResult.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_SpecialShop.h"
#include "game/ui/town/Btn_Menu.h"
#include "game/ui/town/UI_Town.h"

namespace app {

namespace {

// The paths ending in a slash are prefixes to which Build joins a child's name; kGoHome and
// kResult name whole objects. They must follow the scene's object names: a press whose path finds
// nothing is only noted as missing.
constexpr const char* kTown = "UI_Manager/UI_Town/";
constexpr const char* kSub = "UI_Manager/UI_Town/PanelSub/";
constexpr const char* kBar = "UI_Manager/UI_Town/MenuBar/";
constexpr const char* kUnits = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/";
constexpr const char* kDetail = "UI_Manager/UI_WeaponBox_Detail/";
constexpr const char* kGoHome = "UI_Manager/UI_Controller/btn_GoHome";
constexpr const char* kResult = "UI_Manager/UI_Result";
// Frames for a screen's opening animations to end before it is looked at.
constexpr int kSettle = 45;
// Game seconds in the normal mine before the tour starts.
constexpr double kMineSeconds = 10;

// Without a scene manager nothing counts as loading.
bool Loading() {
  const game::JSceneManager* scenes = game::JSceneManager::Instance();
  return scenes && scenes->isLoading();
}

// InMine looks only at the loaded data and the active scene's name, so a load still under way is
// ruled out here.
bool InMineSettled(eng::World& world) { return InMine(world) && !Loading(); }

// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The side modes in the tour's order: the entry panel and the scene.
struct Mode {
  // The child of the contents screen that holds this mode's button_Enter.
  const char* panel;
  // The scene waited for after the press. In lower case it also ends the names of the mode's two
  // shots, "mode-" and "result-", which must match entries in Stops().
  const char* scene;
};
constexpr Mode kModes[] = {{"UI_GoldenTemple", game::content::kGoldenTempleScene},
                           {"UI_BlockMine", game::content::kBlockScene},
                           {"UI_Boss", game::content::kBossScene},
                           {"UI_InfiniteMine", game::content::kInfiniteMineScene}};

// Null until both the interface manager and the town exist, so callers test it at each use.
game::UI_Town* Town() {
  game::UI_Manager* ui = game::UI_Manager::Find();
  return ui ? ui->UI_Town_Controller.Get() : nullptr;
}

}  // namespace

// One step of the script; only the fields marked for its kind are read. Build fills it by position
// (kind, path, test, frames, name), so a change in the order of the fields must be made there too.
struct ScreenTour::Action {
  enum class Kind { Press, Call, Wait, Until, Shot };
  Kind kind = Kind::Wait;
  std::string path;                       // Press
  std::function<bool(eng::World&)> test;  // Call, Until, Shot (a shot is taken when it holds)
  int frames = 0;                         // Wait, Until (the most)
  std::string name;                       // Shot
};

// Built at the first call and kept for the rest of the process, so the reference stays valid. The
// side modes' stops are listed even when this tour was told to leave them out.
const std::vector<ScreenTour::Stop>& ScreenTour::Stops() {
  static const std::vector<Stop> kStops = {
      {"mine",
       "The squad digs down the mine under the resource bar, the depth and record texts, the guide-quest "
       "panel, the skill bar, the fever bar and the town's menu bar."},
      {"town",
       "The town's menu bar with every menu button, the event buttons on the left and the all-menu panel "
       "opened over the mine."},
      {"contents",
       "The contents screen: one entry panel for each side mode with its energy and enter button."},
      {"contents-manual", "The contents screen's paged manual, one page of rules at a time."},
      {"mode-goldentemple",
       "The golden temple's run: the squad breaks the temple's cubes against its clock."},
      {"result-goldentemple", "The golden temple's result panel with its score, diamonds and the way home."},
      {"mode-block", "The block mode's run: the squad shoots down rows of blocks."},
      {"result-block", "The block mode's result panel."},
      {"mode-boss", "The boss fight: the squad shoots at the boss and its health bar."},
      {"result-boss", "The boss fight's result panel."},
      {"mode-infinitemine",
       "The infinite mine's run, whose clock each kill raises, with its go-home button."},
      {"result-infinitemine",
       "The infinite mine's result panel with the metres reached and the diamonds won."},
      {"shop-store",
       "The shop's store page: diamond packs, ads removal, the automatic supply plane and the passes."},
      {"shop-boxes", "The shop's weapon box page: boxes of 1 and 10 for coins and the held weapon slot."},
      {"shop-units", "The shop's mercenary box page: its draw level and the boxes to buy."},
      {"shop-supply", "The shop's supply box page with its three kinds of supply boxes."},
      {"mercenaries",
       "The mercenary screen: the squad's nine positions above the list of every unit by grade."},
      {"mercenary-info", "A mercenary's info panel with its stats and combination panel."},
      {"weapon-enhance",
       "The weapon enhancement page: a tab per weapon type, its level, experience and feedable "
       "units."},
      {"unit-ability", "The summary of twelve of the squad's stats."},
      {"equipment",
       "The equipment screen: the seven worn items, the combat power, the box level and the new-"
       "equipment button."},
      {"weapon-box-level", "The weapon box level panel with its five options and the grade chances."},
      {"auto-box", "The automatic box opening panel with the grades it keeps."},
      {"supply", "The supply item screen: the equipped supply items and the list to level up and combine."},
      {"upgrade", "The upgrade screen: the coin and soul-stone levels of each mercenary kind."},
      {"reborn", "The reborn screen: the reborn upgrades and the settlement button."},
      {"settlement-store", "The settlement store holding the rewards of the last settlement."},
      {"floors", "The floor list: each floor of the mine with its record and the move button."},
      {"attendance", "The monthly attendance calendar with today's reward."},
      {"attendance-new", "The new player's attendance days and their rewards."},
      {"pass", "The distance pass: twenty rows of rewards in a free lane and two bought lanes."},
      {"gift", "The gift box with the coupon code field and the gifts to take."},
      {"settings",
       "The settings: music and effect volumes, the damage-number and effect switches, sleep and "
       "cloud save."},
      {"special-offer", "The special offer popup with its package, its deadline and its price."},
  };
  return kStops;
}

// Some queued calls hold this tour's address to write notes, so the object must stay where it was
// made.
ScreenTour::ScreenTour(bool side_modes) : side_modes_(side_modes) { Build(); }
// Defined here because Action is only declared in the header, and destroying the script needs the
// whole type.
ScreenTour::~ScreenTour() = default;

void ScreenTour::Add(Action action) { script_.push_back(std::move(action)); }

// The last shot is followed by actions that close its screen, so this turns true some polls after
// the last name was returned.
bool ScreenTour::done() const { return started_ && next_ >= script_.size(); }

// Nothing here touches the game: every helper only appends to the script. The helpers may capture
// locals by reference since they are used before Build returns, but a function handed to call,
// until or shot runs long afterwards and must capture by value, or this.
void ScreenTour::Build() {
  using Kind = Action::Kind;
  auto press = [this](std::string path) { Add({Kind::Press, std::move(path), {}, 0, {}}); };
  auto wait = [this](int frames) { Add({Kind::Wait, {}, {}, frames, {}}); };
  auto call = [this](std::function<bool(eng::World&)> fn) { Add({Kind::Call, {}, std::move(fn), 0, {}}); };
  // The frames are a limit: when they run out, Poll writes a note and goes on with the script.
  auto until = [this](std::function<bool(eng::World&)> fn, int frames) {
    Add({Kind::Until, {}, std::move(fn), frames, {}});
  };
  // A shot without a test is taken unconditionally; one whose test fails is noted and gives no
  // name.
  auto shot = [this](std::string name, std::function<bool(eng::World&)> when = {}) {
    Add({Kind::Shot, {}, std::move(when), 0, std::move(name)});
  };
  auto settle_and_shoot = [&](const std::string& name) {
    wait(kSettle);
    shot(name);
  };
  auto open_menu = [&](const std::string& menu) { press(std::string(kBar) + menu + "/ButtonOpen"); };

  // The sub area closed with every panel in it, so that a screen opened by its own object later shows
  // alone.
  auto close_sub = [&] {
    // The panels are switched off one by one before the area is closed. The value returned means
    // nothing here, as Poll ignores the result of a Call.
    call([](eng::World&) {
      game::UI_Town* town = Town();
      if (!town) return true;
      for (auto& panel : town->panelMenus)
        if (panel) panel->SetActive(false);
      town->CloseSubTown();
      return true;
    });
    wait(10);
  };
  auto close_menu = [&](const std::string& menu) {
    press(std::string(kBar) + menu + "/ButtonClose");
    wait(10);
    close_sub();
  };
  // Switches the object off directly instead of pressing a close button. An object that is not
  // found is passed over without a note.
  auto hide = [&](std::string path) {
    call([path](eng::World& world) {
      eng::UiDriver ui(world);
      if (eng::SceneObject* o = ui.Find(path)) o->SetActive(false);
      return true;
    });
    wait(5);
  };

  settle_and_shoot("mine");
  press(std::string(kTown) + "Btn_MenuAll");
  settle_and_shoot("town");
  press(std::string(kTown) + "Btn_MenuAll");
  wait(10);

  const std::string contents = std::string(kSub) + game::content::kContentsPanel + "/";
  open_menu("Btn_Menu_Contents");
  settle_and_shoot("contents");
  press(contents + "btnManual");
  settle_and_shoot("contents-manual");
  press(contents + "ManualScripts/btnClose");
  wait(10);
  close_menu("Btn_Menu_Contents");

  if (side_modes_) {
    // Each pass starts and ends in the normal mine: enter from the contents screen, shoot the run,
    // come back, shoot and close the result, then shut the contents menu so the next pass can open
    // it again.
    for (const Mode& mode : kModes) {
      // Held as a string so that the functions queued below own a copy, and so that == compares
      // text, not pointers.
      const std::string scene = mode.scene;
      open_menu("Btn_Menu_Contents");
      wait(kSettle);
      press(contents + mode.panel + "/button_Enter");
      // Arrival needs both the scene to be active and its load to be over. The limit of 600 frames
      // is 10 seconds at 60 frames a second.
      until([scene](eng::World& world) { return world.ActiveSceneName() == scene && !Loading(); }, 600);
      wait(60 * 7);  // the start countdown, then a few seconds of play
      shot("mode-" + Lower(scene));
      // Home by the go-home button where the run has one; the timed runs end by themselves. The boss
      // is fought to the end of its clock: only breaking it shows its result.
      const bool fight_out = scene == game::content::kBossScene;
      // The test does the pressing as well. Poll asks it once a frame, so the go-home button is
      // clicked as soon as it can be, and again while the mine has not settled. The limit is 60 *
      // 200 = 12000 frames, 200 seconds at 60 a second.
      until(
          [fight_out](eng::World& world) {
            if (InMineSettled(world)) return true;
            eng::UiDriver ui(world);
            if (!fight_out && ui.IsShown(kGoHome) && ui.WhyNotPressable(kGoHome).empty()) ui.Click(kGoHome);
            return false;
          },
          60 * 200);
      wait(kSettle);
      if (fight_out) {
        // A squad too weak to break the boss sees no result: the tour shows the panel a win shows,
        // whose closing claims nothing.
        call([this](eng::World& world) {
          // A result the fight itself brought up is left as it is, and no note is written.
          if (eng::UiDriver(world).IsShown(kResult)) return true;
          notes_.push_back("result-boss: shown by code (the squad did not break the boss in time)");
          game::GameManager* manager = game::GameManager::Find();
          game::BossManager* bosses = manager ? manager->BossManager.get() : nullptr;
          // Stays null without a boss manager; the panel then shows stage 1 and a reward of 0.
          game::ModeEnergy* ticket = bosses ? &bosses->EnergyData : nullptr;
          game::RunResult::SetPlayNext(game::RunResult::PressBossEnter(), ticket);
          game::RunResult::Show(ticket, 30, "Stage : " + std::to_string(bosses ? bosses->GetLevel() : 1), 0,
                                bosses ? bosses->GetReward() : 0, eng::Callback<bool>([](bool) {}));
          return true;
        });
        wait(kSettle);
      }
      // The panel is tested for because a run can end without one; the tour then notes "not shown"
      // and no picture is named.
      shot("result-" + Lower(scene), [](eng::World& world) { return eng::UiDriver(world).IsShown(kResult); });
      call([](eng::World& world) {
        eng::UiDriver ui(world);
        const std::string frame = std::string(kResult) + "/Frame/";
        if (!ui.IsShown(kResult)) return true;
        // The way home is tried first and the advertisement button only when that cannot be
        // pressed.
        if (ui.WhyNotPressable(frame + "btnGoHome").empty())
          ui.Click(frame + "btnGoHome");
        else if (ui.WhyNotPressable(frame + "btnAds").empty())
          ui.Click(frame + "btnAds");
        return true;
      });
      wait(60);
      call([](eng::World& world) {
        eng::UiDriver ui(world);
        const std::string close = std::string(kBar) + "Btn_Menu_Contents/ButtonClose";
        // Clicked only when it is there to click. A plain press would force the button by code and
        // leave a note whenever the menu was already shut.
        if (ui.IsShown(close) && ui.WhyNotPressable(close).empty()) ui.Click(close);
        return true;
      });
      wait(30);
    }
  }

  open_menu("Btn_Menu_Shop");
  const char* const tabs[] = {"shop-store", "shop-boxes", "shop-units", "shop-supply"};
  // The names stand in the order of the tab numbers: i = 2 presses Tab2 and shoots "shop-units".
  for (int i = 0; i < 4; ++i) {
    press(std::string(kSub) + "Panel_shop/tap/Tab" + std::to_string(i));
    settle_and_shoot(tabs[i]);
  }
  close_menu("Btn_Menu_Shop");

  open_menu("Btn_Menu_Unit");
  settle_and_shoot("mercenaries");
  press(std::string(kUnits) + "Panel_Unit_Equiped/Slot_EquipedUnit0");
  settle_and_shoot("mercenary-info");
  hide(std::string(kUnits) + "UI_UnitInfo");
  press(std::string(kUnits) + "btnWeaponEnhance");
  settle_and_shoot("weapon-enhance");
  // No wait separates this press from the next, so Poll makes both in the same call.
  press(std::string(kUnits) + "Panel_WeaponEnhance/btnClose");
  press(std::string(kUnits) + "btnUnitAbility");
  settle_and_shoot("unit-ability");
  press(std::string(kUnits) + "UI_UnitAbility/btnClose");
  close_menu("Btn_Menu_Unit");

  press(std::string(kTown) + "Btn_OpenUI_WeaponBoxDetail/btn");
  settle_and_shoot("equipment");
  press(std::string(kDetail) + "Btn_BoxLevel");
  settle_and_shoot("weapon-box-level");
  // The close button leaves the box level mode first.
  press(std::string(kDetail) + "Btn_Close");
  wait(10);
  press(std::string(kDetail) + "Btn_AutoBox");
  settle_and_shoot("auto-box");
  // The automatic box panel has no close button of its own: the tour hides it.
  hide(std::string(kDetail) + "Panel_AutoBox");
  // With the box level mode left and the automatic box panel hidden, this press closes the
  // equipment screen itself.
  press(std::string(kDetail) + "Btn_Close");
  wait(10);

  // Only the first pair needs its type written; the others take it from there. These three screens
  // have their own open and close buttons in the menu bar.
  for (auto [menu, name] : {std::pair{"Btn_Menu_Supply", "supply"},
                            {"Btn_Menu_Stat", "upgrade"},
                            {"Btn_Menu_Reborn", "reborn"}}) {
    open_menu(menu);
    settle_and_shoot(name);
    close_menu(menu);
  }

  press(std::string(kTown) + "Btn_Menu_RewardsEnd/Button");
  settle_and_shoot("settlement-store");
  // This screen and the floor list are opened by buttons outside the menu bar, so close_menu does
  // not fit: the panel is hidden and the sub area closed instead.
  hide(std::string(kSub) + "UI_Rewards_End");
  close_sub();
  press(std::string(kTown) + "Btn_Menu_Floor/Button");
  settle_and_shoot("floors");
  hide(std::string(kSub) + "UI_Floor");
  close_sub();

  for (auto [menu, name] : {std::pair{"Btn_Menu_Attendance", "attendance"},
                            {"Btn_Menu_AttendanceNew", "attendance-new"},
                            {"Btn_Menu_Pass", "pass"}}) {
    press(std::string(kTown) + "EventMenu/" + menu + "/Button");
    settle_and_shoot(name);
    close_sub();
  }
  press(std::string(kTown) + "EventMenu/Btn_Menu_Gift/Button");
  settle_and_shoot("gift");
  // The gift box lies outside PanelSub, so it is shut by its own button and not by close_sub.
  press("UI_Manager/UI_Gift/Frame/btnClose");
  wait(10);
  // No menu opens the settings: the town opens their panel as its other panels.
  call([this](eng::World&) {
    notes_.push_back("settings: opened by the town's panel call (no menu opens it)");
    if (game::UI_Town* town = Town()) town->OpenPanel("setting", game::Btn_Menu::kAlphaBg);
    return true;
  });
  settle_and_shoot("settings");
  close_sub();
  // Nothing in the game starts a special offer: a game without one gets one for a day, as a loaded
  // offer would run.
  call([this](eng::World& world) {
    game::UI_Manager* ui = game::UI_Manager::Find();
    auto* offer = ui ? dynamic_cast<game::UI_SpecialShop*>(ui->UI_SpecialShop.Get()) : nullptr;
    // An offer already on show is kept, since setting another would replace its package and
    // deadline. Without an offer object there is nothing to start.
    if (!offer || eng::UiDriver(world).IsShown(std::string(kTown) + "EventMenu/Btn_Menu_Special")) return true;
    notes_.push_back("special-offer: an offer started by code (none runs in this game)");
    // The deadline is 24 * 3600 = 86400 seconds from now.
    offer->SetShopdata("special_1", game::TimeUtil::Now().AddSeconds(24 * 3600));
    return true;
  });
  // Gives the new offer two frames before its button is looked for.
  wait(2);
  press(std::string(kTown) + "EventMenu/Btn_Menu_Special/Button");
  settle_and_shoot("special-offer");
  press("UI_Manager/UI_SpecialShop/Frame/btnClose");
  wait(10);
}

// Must be called once a frame, because waits count calls and not time. One call can run many
// actions; it returns empty when an action has to wait or the script is over, and a name when a
// shot is due.
std::string ScreenTour::Poll(eng::World& world) {
  if (!started_) {
    if (!InMineSettled(world)) return {};
    const double now = world.Clock().TimeAsDouble();
    // Negative means not yet set. The count starts at the first settled look at the mine and runs
    // on game time: settled at 4.0 s, the tour starts at 14.0 s.
    if (mine_since_ < 0) mine_since_ = now;
    if (now - mine_since_ < kMineSeconds) return {};
    started_ = true;
  }
  eng::UiDriver ui(world);
  while (next_ < script_.size()) {
    // The reference holds through the step because the script no longer grows once Build is done;
    // actions that run add only to the notes.
    Action& a = script_[next_];
    switch (a.kind) {
      case Action::Kind::Press: {
        // Moved on before the press is tried, so a button that is missing or locked cannot hold
        // the tour up.
        ++next_;
        eng::SceneObject* o = ui.Find(a.path);
        if (!o) {
          notes_.push_back(a.path + ": missing");
          break;
        }
        const std::string why = ui.WhyNotPressable(a.path);
        // An empty reason means that a player could press it now.
        if (why.empty()) {
          ui.Click(a.path);
          break;
        }
        // Pressed the way its button would be: a menu hidden or locked for this player.
        game::Btn_Menu* menu = o->GetComponent<game::Btn_Menu>();
        // Many paths end in a child such as "Btn_Menu_Floor/Button", so the menu component is
        // looked for one level up as well.
        if (!menu && o->parent()) menu = o->parent()->GetComponent<game::Btn_Menu>();
        notes_.push_back(a.path + ": pressed by code (" + why + ")");
        // The menu's own handler is preferred to a plain button's click. An object with neither is
        // noted and nothing is pressed.
        if (menu) {
          menu->OnClickMenu();
        } else if (eng::Button* button = o->GetComponent<eng::Button>()) {
          button->Click();
        }
        break;
      }
      case Action::Kind::Call:
        ++next_;
        a.test(world);
        break;
      case Action::Kind::Wait:
        // A wait of 45 returns empty on 45 calls; the 46th resets the counter and goes straight on
        // to the next action. Wait and Until share the counter, so each must leave it at 0.
        if (waited_ < a.frames) {
          ++waited_;
          return {};
        }
        waited_ = 0;
        ++next_;
        break;
      case Action::Kind::Until:
        // The test comes first, so one that already holds costs no frame, and a test that clicks
        // gets its chance on every call.
        if (!a.test(world) && waited_ < a.frames) {
          ++waited_;
          return {};
        }
        if (waited_ >= a.frames)
          notes_.push_back("a wait of the tour ran out before stop " + std::to_string(next_));
        waited_ = 0;
        ++next_;
        break;
      case Action::Kind::Shot:
        ++next_;
        // Returning here leaves the screen up for the caller to draw; the actions that close it
        // run from the next call on.
        if (!a.test || a.test(world)) return a.name;
        notes_.push_back(a.name + ": not shown");
        break;
    }
  }
  return {};
}

bool WriteGalleryIndex(const std::string& folder, const std::vector<std::string>& pictures) {
  // The folder must exist already, as opening the stream makes only the file. A failed open is not
  // tested here: the writes then do nothing and the last line returns false.
  std::ofstream out(std::filesystem::path(folder) / "index.html");
  out << "<!DOCTYPE html>\n<html lang=\"ko\">\n<head>\n<meta charset=\"utf-8\">\n<title>Delvarin "
         "screens</title>\n"
         "<style>body{background:#222;color:#eee;font-family:sans-serif}"
         "figure{display:inline-block;vertical-align:top;width:280px;margin:8px}"
         "img{width:270px;border:1px solid #555}figcaption{font-size:13px}</style>\n</head>\n<body>\n"
         "<h1>Delvarin screens</h1>\n";
  for (const std::string& name : pictures) {
    // Stays empty for a name that is not among the stops; its picture is still shown, without a
    // description.
    std::string sees;
    for (const ScreenTour::Stop& stop : ScreenTour::Stops())
      if (stop.name == name) sees = stop.sees;
    out << "<figure><a href=\"" << name << ".png\"><img src=\"" << name << ".png\" alt=\"" << name
        << "\"></a><figcaption><b>" << name << "</b>: " << sees << "</figcaption></figure>\n";
  }
  out << "</body>\n</html>\n";
  // Flushed before the stream is tested, so an error in writing the last buffered text also counts
  // as failure.
  return static_cast<bool>(out.flush());
}

}  // namespace app
