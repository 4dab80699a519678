/*
 * Builds the UI_Manager canvas from its registered template in a test world and drives the town
 * screen both by direct calls and by clicks on object paths. The tests watch the same few things:
 * the sub area, the list of panels, the name of the open panel and the count of onPanelOnOff
 * events. Later tests follow the effect of an open panel on other parts of the canvas, such as the
 * quest panel, the skill controls and the side buttons. Checks that depend on such a follow-up
 * step the world first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/UI_SkillController.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/town/Btn_GoTown.h"
#include "game/ui/town/Btn_Menu.h"
#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/UI_Town.h"
#include "game/ui/town/UI_TownSub.h"

using testing::ElementsAre;

namespace game {
namespace {

constexpr const char* kBar = "UI_Manager/UI_Town/MenuBar/";

// The main canvas as the set-up scene places it.
struct TownFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  UI_Manager* manager = nullptr;
  UI_Town* town = nullptr;
  // Goes up once per onPanelOnOff, whether a panel was opened or closed, so tests can tell a
  // raised event from a silent change.
  int events = 0;
  void SetUp() override {
    // The template must be registered before it can be loaded. The instance is then named
    // UI_Manager because the click paths in these tests start with that name.
    content::RegisterUiManagerTemplate(world.world());
    eng::SceneObject& canvas = world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
    canvas.SetName("UI_Manager");
    manager = UI_Manager::Find();
    ASSERT_NE(manager, nullptr);
    town = manager->UI_Town_Controller.Get();
    ASSERT_NE(town, nullptr);
    town->onPanelOnOff.Add([this] { ++events; });
    world.Step();
  }
  bool Shown(const eng::Ref<eng::Button>& face) const { return face->gameObject().activeSelf(); }
  // One flag per entry of panelMenus, in list order. Tests address panels by that position: shop
  // is 2, unit 3, attendanceNew 8 and pass 9.
  std::vector<bool> PanelsShown() const {
    std::vector<bool> shown;
    for (const auto& p : town->panelMenus) shown.push_back(p->activeSelf());
    return shown;
  }
};

// A name that matches no panel still closes the one that was open, is stored as the current name
// and raises the event. Opening shop and then treasure therefore gives two events and no visible
// panel. The known name afterwards shows only entry 8 of the ten.
TEST_F(TownFixture, UnknownPanelNameShowsTheSubAreaAloneAndStillRaises) {
  town->OpenPanel("shop", 0.5f);
  town->OpenPanel("treasure", 0.5f);
  EXPECT_TRUE(town->panelSub->activeSelf());
  EXPECT_EQ(town->CurrentOpenPanelName, "treasure");
  EXPECT_THAT(PanelsShown(), testing::Each(false));
  EXPECT_EQ(events, 2);
  town->OpenPanel("attendanceNew", 0.5f);
  EXPECT_EQ(PanelsShown(),
            std::vector<bool>({false, false, false, false, false, false, false, false, true, false}));
}

TEST_F(TownFixture, BackgroundAlphaIsClampedAndKeepsItsColour) {
  town->image_Bg->SetColor({0.2f, 0.3f, 0.4f, 0.5f});
  // The alpha is held to the range 0 to 1: -1 becomes 0, 2 becomes 1 and 0.25 passes unchanged.
  // Red, green and blue must stay as set above, since only the alpha comes from the call.
  for (const auto& [given, alpha] : {std::pair{-1.0f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}}) {
    SCOPED_TRACE(given);
    town->OpenPanel("boss", given);
    EXPECT_EQ(town->image_Bg->color(), (eng::Color{0.2f, 0.3f, 0.4f, alpha}));
  }
}

TEST_F(TownFixture, MenuButtonsKeepTheirCloseFaceOnlyWhileTheirPanelIsOpen) {
  Btn_Menu_Town& unit = *manager->Btn_Menu_Unit;
  Btn_Menu_Town& shop = *manager->Btn_Menu_Shop;
  ASSERT_TRUE(ui.Click(std::string(kBar) + "Btn_Menu_Unit/ButtonOpen"));
  world.Step();
  EXPECT_EQ(town->CurrentOpenPanelName, "unit");
  EXPECT_TRUE(town->panelMenus[3]->activeSelf());
  EXPECT_FALSE(Shown(unit.buttonOpen));
  EXPECT_TRUE(Shown(unit.buttonClose));
  // Opens shop while unit is still open, without closing unit first. The unit button has to notice
  // the change and fall back to its open face by itself.
  ASSERT_TRUE(ui.Click(std::string(kBar) + "Btn_Menu_Shop/ButtonOpen"));
  world.Step();
  EXPECT_TRUE(Shown(unit.buttonOpen)) << "another panel opened: back to the open face";
  EXPECT_FALSE(Shown(unit.buttonClose));
  EXPECT_TRUE(Shown(shop.buttonClose));
  EXPECT_FALSE(town->panelMenus[3]->activeSelf());
  ASSERT_TRUE(ui.Click(std::string(kBar) + "Btn_Menu_Shop/ButtonClose"));
  world.Step();
  EXPECT_EQ(town->CurrentOpenPanelName, "");
  EXPECT_FALSE(town->panelSub->activeSelf());
  EXPECT_TRUE(Shown(shop.buttonOpen));
  // One event each for opening unit, switching to shop and closing shop. The switch counts once,
  // not as a close plus an open.
  EXPECT_EQ(events, 3);
}

TEST_F(TownFixture, SimpleMenuWithAnObjectLeavesTheNameAndFacesAlone) {
  eng::SceneObject& bar = *world->Find("MenuBar");
  // The object sits inside the sub area, so it can only be seen when the button shows the sub area
  // as well.
  eng::SceneObject& extra = content::Box(*town->panelSub, "Settlement", {300, 300});
  extra.SetActive(false);
  eng::Button& with_object = content::MakeButton(bar, "Btn_Settle", "정산", {100, 100}, {0, 200});
  eng::Button& plain = content::MakeButton(bar, "Btn_Pass", "패스", {100, 100}, {200, 200});
  // Both objects are switched off while their Btn_Menu is added and filled in, then switched on
  // again below. The component thus first becomes active with its button and target already set.
  for (eng::Button* b : {&with_object, &plain}) b->gameObject().SetActive(false);
  auto& settle = with_object.gameObject().AddComponent<Btn_Menu>();
  settle.button = &with_object;
  settle.openObject = &extra;
  auto& pass = plain.gameObject().AddComponent<Btn_Menu>();
  pass.button = &plain;
  pass.openPanelName = "pass";
  for (eng::Button* b : {&with_object, &plain}) b->gameObject().SetActive(true);

  ASSERT_TRUE(ui.Click(std::string(kBar) + "Btn_Menu_Unit/ButtonOpen"));
  world.Step();
  // Opening unit has already raised events, so the count is noted here and the click on Btn_Settle
  // is measured against it.
  const int before = events;
  ASSERT_TRUE(ui.Click(std::string(kBar) + "Btn_Settle"));
  world.Step();
  EXPECT_TRUE(extra.activeSelf());
  EXPECT_TRUE(town->panelSub->activeSelf());
  // A menu button with an openObject shows that object and the sub area directly, without going
  // through the town's panel call. The stored name stays "unit", no event is raised and the unit
  // button keeps its close face.
  EXPECT_EQ(town->CurrentOpenPanelName, "unit");
  EXPECT_EQ(events, before);
  EXPECT_TRUE(Shown(manager->Btn_Menu_Unit->buttonClose));
  ASSERT_TRUE(ui.Click(std::string(kBar) + "Btn_Pass"));
  world.Step();
  // With only a panel name set, the button takes the ordinary route: the name changes, the
  // backdrop gets alpha 0.5, panel 9 is shown and the unit button goes back to its open face.
  EXPECT_EQ(town->CurrentOpenPanelName, "pass");
  EXPECT_FLOAT_EQ(town->image_Bg->color().a, 0.5f);
  EXPECT_TRUE(town->panelMenus[9]->activeSelf());
  EXPECT_TRUE(Shown(manager->Btn_Menu_Unit->buttonOpen));
}

TEST_F(TownFixture, PanelsSlideInAndTheMenuListPops) {
  town->OpenPanel("shop", 0.5f);
  // Read before any time has passed: the panel starts 1920 below its place. After 0.6 seconds it
  // must be at rest with its lower left offset at zero.
  EXPECT_FLOAT_EQ(eng::RectTransform::Of(*town->panelMenus[2]).anchoredPosition().y, -1920);
  world.RunFor(0.6);
  EXPECT_EQ(eng::RectTransform::Of(*town->panelMenus[2]).offsetMin(), (eng::Vector2{0, 0}));
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/Btn_MenuAll"));
  world.Step();
  EXPECT_TRUE(town->panel_MenuAll->activeSelf());
  // Only one step has run since the click, so the list is still at the 0.7 scale its pop starts
  // from. Letting more time pass before this check would read a later scale.
  EXPECT_FLOAT_EQ(town->panel_MenuAll->transform().localScale().x, 0.7f);
}

// Switching the town screen off and on hides the sub area but keeps the panel name and raises
// nothing, unlike closing through a menu button, which empties the name. The single event counted
// is the one from OpenPanel.
TEST_F(TownFixture, ShowingTheScreenHidesTheSubAreaQuietly) {
  town->OpenPanel("reborn", 1);
  town->gameObject().SetActive(false);
  town->gameObject().SetActive(true);
  EXPECT_FALSE(town->panelSub->activeSelf());
  EXPECT_EQ(town->CurrentOpenPanelName, "reborn");
  EXPECT_EQ(events, 1);
  town->ToggleMenuAll();
  EXPECT_TRUE(town->panel_MenuAll->activeSelf());
  town->ToggleMenuAll();
  EXPECT_FALSE(town->panel_MenuAll->activeSelf());
}

// While the sub area is open the quest panel sits in the strip along the top of the screen, clear of
// the town's panels below it; shut, it is back at its in-run place, children included.
TEST_F(TownFixture, TheQuestPanelMovesToTheTopStripWhileTheSubAreaIsOpen) {
  eng::SceneObject& quest = manager->UI_Controller->UI_Tutorial->gameObject();
  quest.SetActive(true);  // shown as while a quest runs
  world.Step();
  // Takes position and size together, so a panel that returns to its place with another size still
  // differs.
  const auto rect_of = [](eng::SceneObject& o) {
    const auto& rt = eng::RectTransform::Of(o);
    return std::pair{rt.anchoredPosition(), rt.sizeDelta()};
  };
  // Recorded before anything is opened: first the panel, then its children in order. The same list
  // is built again after closing and compared whole, so a single child left out of place fails the
  // test.
  std::vector<std::pair<eng::Vector2, eng::Vector2>> run_place;
  run_place.push_back(rect_of(quest));
  for (eng::SceneObject* child : quest.children()) run_place.push_back(rect_of(*child));
  // Gives the lowest y of the panel's four world corners. If that edge is above a line, the whole
  // panel is above it.
  const auto top_of_screen = [&] {
    const auto corners = eng::RectTransform::Of(quest).GetWorldCorners();
    float bottom = corners[0].y;
    for (const auto& c : corners) bottom = std::min(bottom, c.y);
    return bottom;
  };
  const float run_bottom = top_of_screen();
  // Opened by the town's panel call (with its event) and by showing the sub area alone.
  const std::function<void()> opens[] = {[&] { town->OpenPanel("upgrade", 0.5f); },
                                         [&] { town->panelSub->SetActive(true); }};
  // Both ways of opening must move the panel. Each round closes the sub area at its end, so the
  // next one starts from the in-run place again.
  for (size_t i = 0; i < std::size(opens); ++i) {
    SCOPED_TRACE(i);
    opens[i]();
    world.Step();
    // While open, the lower edge must be at 1820 or higher, within the top 100 units of the 1920
    // high screen. The next check puts the in-run edge below 1620, so a panel that never moved
    // could not satisfy both.
    EXPECT_GE(top_of_screen(), 1920 - 100);
    EXPECT_LT(run_bottom, 1920 - 300);
    town->CloseSubTown();
    world.Step();
    std::vector<std::pair<eng::Vector2, eng::Vector2>> now;
    now.push_back(rect_of(quest));
    for (eng::SceneObject* child : quest.children()) now.push_back(rect_of(*child));
    EXPECT_EQ(now, run_place);
  }
}

// The in-run parts drawn over the screen are hidden while a sheet over the whole screen is open: a
// town panel or the weapon box screen.
TEST_F(TownFixture, TheInRunScreenHidesBehindTheTownPanelsAndTheWeaponBoxScreen) {
  eng::SceneObject& skills = manager->UI_Controller->UI_SkillController->gameObject();
  // One group over the skill controls carries both the alpha and the raycast flag. The two are
  // checked together because controls that are only invisible would still catch taps meant for the
  // sheet.
  const auto* group = skills.GetComponent<eng::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // A stand-in for the weapon box screen, which shows only on a loaded game.
  eng::SceneObject& detail = content::Box(manager->gameObject(), "WeaponBoxStandIn", content::kModalSize);
  detail.SetActive(false);
  // The manager's own reference is pointed at the box, so switching the box on and off is what the
  // in-run screen reacts to.
  manager->UI_WeaponBox_Detail = &eng::RectTransform::Of(detail);
  const std::pair<const char*, std::function<void(bool)>> sheets[] = {
      {"town panel", [&](bool open) { open ? town->OpenPanel("supply", 0.5f) : town->CloseSubTown(); }},
      {"weapon box screen", [&](bool open) { detail.SetActive(open); }}};
  for (const auto& [name, show] : sheets) {
    SCOPED_TRACE(name);
    // Lets the group settle before its resting alpha is read. In the second round this also
    // confirms that the first sheet left nothing hidden.
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    show(true);
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    show(false);
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
  }
}

// The town's own buttons over the panels' rows step back behind an open panel too, the event column
// with them (its buttons would lie across the rows of the attendance, pass and shop panels); the menu
// bar under the panels stays.
TEST_F(TownFixture, TheSideButtonsOverThePanelsRowsStepBackWhileAPanelIsOpen) {
  // The flag says whether the part must step back. The event column is listed along with two of
  // its buttons, so both the column and what lies in it are checked, and the menu bar is the
  // counterexample that must stay at alpha 1.
  const std::pair<const char*, bool> parts[] = {{"UI_Manager/UI_Town/Btn_Menu_Floor", true},
                                                {"UI_Manager/UI_Town/AdsBuffController", true},
                                                {"UI_Manager/UI_Town/EventMenu/Btn_Menu_Gift", true},
                                                {"UI_Manager/UI_Town/EventMenu/Btn_Menu_Pass", true},
                                                {"UI_Manager/UI_Town/EventMenu", true},
                                                {"UI_Manager/UI_Town/MenuBar", false}};
  const auto alpha = [&](const char* path) { return eng::CanvasGroup::Evaluate(*ui.Find(path)).alpha; };
  for (const auto& [path, steps_back] : parts) {
    SCOPED_TRACE(path);
    ASSERT_NE(ui.Find(path), nullptr);
    EXPECT_FLOAT_EQ(alpha(path), 1);
    town->OpenPanel("shop", 0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(alpha(path), steps_back ? 0 : 1);
    // A part that has stepped back must also let taps through to the panel rows beneath it, so the
    // raycast flag has to change along with the alpha.
    EXPECT_EQ(eng::CanvasGroup::Evaluate(*ui.Find(path)).blocksRaycasts, !steps_back);
    town->CloseSubTown();
    world.Step();
    EXPECT_FLOAT_EQ(alpha(path), 1);
  }
}

// A popup opened from a menu beside the sub area shows the sub area's dim backdrop and nothing else
// of it: once the popup is gone the side buttons and the in-run screen are back.
TEST_F(TownFixture, TheSubAreasBackdropAloneHidesNothing) {
  const auto alpha = [&](const char* path) { return eng::CanvasGroup::Evaluate(*ui.Find(path)).alpha; };
  // Shows the sub area without opening a panel. The side buttons must ignore this, although the
  // quest panel does move for it: they follow an open panel, not the sub area.
  town->panelSub->SetActive(true);
  world.Step();
  for (const char* path : {"UI_Manager/UI_Town/EventMenu", "UI_Manager/UI_Town/Btn_Menu_Floor"}) {
    SCOPED_TRACE(path);
    EXPECT_FLOAT_EQ(alpha(path), 1);
  }
  // The contrast to the checks above: once a panel is really open, the same event column does go
  // to alpha 0.
  town->OpenPanel("pass", 0.5f);
  world.Step();
  EXPECT_FLOAT_EQ(alpha("UI_Manager/UI_Town/EventMenu"), 0);
}

TEST_F(TownFixture, PanelsMissingFromTheListAreSkippedWithAnError) {
  // Keeps entries 0 to 3 only. Unit, at 3, can still be shown, while pass, at 9, is gone. Opening
  // pass logs an error with its name, yet still stores the name and raises the event.
  town->panelMenus.resize(4);
  town->OpenPanel("pass", 0.5f);
  EXPECT_TRUE(world.log().Contains(std::string(UI_Town::kMissingPanel) + "pass"));
  EXPECT_EQ(town->CurrentOpenPanelName, "pass");
  EXPECT_EQ(events, 1);
  town->OpenPanel("unit", 0.5f);
  EXPECT_TRUE(town->panelMenus[3]->activeSelf());
}

TEST_F(TownFixture, SubContainerWaitsForTheSavedData) {
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    // GameConfig is shared, so the flag is set at the start of each round, before the container is
    // created and shown.
    GameConfig::Get().dataLoaded = loaded;
    eng::SceneObject& holder = content::Box(town->gameObject(), "UI_TownSub", {10, 10});
    // Kept off until the children exist and the fields are set, so that showing it below is the
    // first time UI_TownSub runs, with everything in place.
    holder.SetActive(false);
    eng::SceneObject& parent = content::Box(holder, "Children", {10, 10});
    eng::SceneObject& child = content::Box(parent, "Child", {10, 10});
    eng::SceneObject& second = content::Box(parent, "Second", {10, 10});
    eng::SceneObject& pass = content::Box(holder, "Pass", {10, 10});
    pass.SetActive(false);
    auto& sub = holder.AddComponent<UI_TownSub>();
    sub.TrSubParent = &parent;
    sub.SetEnableFirst_UI_Pass = &pass;
    holder.SetActive(true);
    // Without loaded data the container switches itself off again as soon as it is shown, and its
    // children go with it. The pass object is switched on in both cases.
    EXPECT_EQ(holder.activeSelf(), loaded);
    EXPECT_EQ(child.activeSelf(), loaded) << "hidden at creation, its children are hidden too";
    EXPECT_EQ(second.activeSelf(), loaded);
    EXPECT_TRUE(pass.activeSelf());
    // Only the two objects under Children are collected. Pass hangs directly on the holder and is
    // not among them.
    ASSERT_EQ(sub.childObjects.size(), 2u);
    holder.SetActive(true);
    holder.SetActive(false);
    EXPECT_FALSE(child.activeSelf()) << "hiding it hides its children";
    EXPECT_FALSE(second.activeSelf());
    // Removes this round's container, and the step after it lets the removal finish before the
    // next round builds one of the same name.
    world->Destroy(&holder);
    world.Step();
  }
}

TEST_F(TownFixture, GoTownAsksTheSceneManagerForTown) {
  content::RegisterCoreTemplates(world.world());
  std::vector<std::string> loaded;
  // Both scenes get an empty builder, since only the order in which they load matters here.
  for (const char* name : {"Main", "Town"}) world->RegisterScene(name, [](eng::World&, eng::Scene&) {});
  eng::Connection conn =
      world->SceneLoaded().Connect([&](eng::Scene& s, eng::LoadSceneMode) { loaded.push_back(s.name); });
  auto& scenes = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
  scenes.mainScene = "Main";
  // The click has to wait for the boot to finish, as the boot itself loads Main. That load is the
  // first entry expected in the list.
  ASSERT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 100));
  eng::Button& button =
      content::MakeButton(manager->UI_Controller->gameObject(), "Btn_GoTown", "마을", {100, 100});
  button.gameObject().SetActive(false);
  button.gameObject().AddComponent<Btn_GoTown>();
  button.gameObject().SetActive(true);
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Controller/Btn_GoTown"));
  // Waits for the second load and for the scene manager to be idle. The limit makes a change that
  // never completes fail the test instead of hanging it.
  ASSERT_TRUE(world.RunUntil([&] { return loaded.size() == 2 && !scenes.isLoading(); }, 200));
  EXPECT_THAT(loaded, ElementsAre("Main", "Town"));
  EXPECT_EQ(UI_Manager::Find(), manager) << "the canvas survives the change";
}

}  // namespace
}  // namespace game
