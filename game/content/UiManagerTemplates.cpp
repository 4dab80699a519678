// The main UI canvas: the UI manager with the resource bar, the town screen with its six menu
// buttons and sub area, the in-run screen, the start countdown and the login screen. It is placed
// once in the set-up scene and lives for the whole run.
#include "engine/ui/Slider.h"
#include "game/combat/Btn_Skill.h"
#include "game/combat/UI_SkillController.h"
#include "game/content/BonusContent.h"
#include "game/content/Content.h"
#include "game/content/EquipmentContent.h"
#include "game/content/EventScreensContent.h"
#include "game/content/ModeScreensContent.h"
#include "game/content/ShellContent.h"
#include "game/content/ShopContent.h"
#include "game/content/SupplyViewsContent.h"
#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/content/UpgradeContent.h"
#include "game/content/WeaponBoxContent.h"
#include "game/content/WidgetContent.h"
#include "game/data/core/ItemCodes.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_LoginController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_StartCount.h"
#include "game/ui/animations/UI_Animation_ClickSizeDown.h"
#include "game/ui/animations/UI_Animation_ScaleGrow.h"
#include "game/ui/animations/UI_Animation_Slide.h"
#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/HudBehindTown.h"
#include "game/ui/town/QuestPanelDock.h"
#include "game/ui/town/UI_Town.h"
#include "game/ui/widgets/JUI_Resource.h"
#include "game/ui/widgets/UI_Resource.h"

namespace game::content {

namespace {

constexpr float kBarY = -860;
constexpr eng::Vector2 kMenuSize{170, 150};

struct MenuButton {
  const char* name;
  const char* label;
  const char* panel;
  // The guide quest that opens the menu: the first quest that needs its screen.
  int32_t questId;
};
// The town bar, left to right.
constexpr MenuButton kMenuButtons[] = {
    {"Btn_Menu_Stat", "강화", "upgrade", UI_Manager::kStatQuest},
    {"Btn_Menu_Unit", "용병", "unit", UI_Manager::kUnitQuest},
    {"Btn_Menu_Supply", "보급품", "supply", UI_Manager::kSupplyQuest},
    {"Btn_Menu_Shop", "상점", "shop", UI_Manager::kUnitQuest},  // the mercenary quest buys its unit there
    {"Btn_Menu_Contents", "컨텐츠", "boss", UI_Manager::kContentsQuest},
    {"Btn_Menu_Reborn", "환생", "reborn", UI_Manager::kRebornQuest},
};

UI_Resource& BuildResourceBar(eng::SceneObject& canvas) {
  eng::SceneObject& bar = Box(canvas, "UI_Resource", {400, 80}, {300, 900});
  auto& widget = bar.AddComponent<JUI_Resource>();
  widget.iconResource = &Picture(bar, "Icon", {60, 60}, {-160, 0});
  widget.iconResource->SetRaycastTarget(false);
  widget.textAmount = &Label(bar, "Amount", "", {300, 60}, {40, 0});
  widget.itemCode = ItemCodes::Gem;
  auto& resources = bar.AddComponent<UI_Resource>();
  resources.ui_resource = &widget;
  resources.btnSwitch = &MakeButton(bar, "btnSwitch", "", {60, 60}, {170, 0});
  return resources;
}

Btn_Menu_Town& BuildMenuButton(eng::SceneObject& bar, const MenuButton& entry, float x) {
  eng::SceneObject& o = Box(bar, entry.name, kMenuSize, {x, 0});
  auto& menu = o.AddComponent<Btn_Menu_Town>();
  menu.openPanelName = entry.panel;
  menu.buttonOpen = &MakeButton(o, "ButtonOpen", entry.label, kMenuSize);
  menu.buttonClose = &MakeButton(o, "ButtonClose", "닫기", kMenuSize);
  menu.buttonClose->gameObject().SetActive(false);
  for (eng::Button* face : {menu.buttonOpen.Get(), menu.buttonClose.Get()}) {
    auto& shrink = face->gameObject().AddComponent<UI_Animation_ClickSizeDown>();
    shrink.FillFromLayout();
  }
  eng::Image& dot = Picture(o, "RedDot", {30, 30}, {65, 55});
  dot.SetColor(eng::Color::Red());
  dot.SetRaycastTarget(false);
  dot.gameObject().SetActive(false);
  menu.redDot = &dot.gameObject();
  TutorialLock(o, entry.questId, kMenuSize);
  return menu;
}

UI_Town& BuildTown(eng::SceneObject& canvas, UI_Manager& manager) {
  eng::SceneObject& o = Panel(canvas, "UI_Town");
  auto& town = o.AddComponent<UI_Town>();
  eng::SceneObject& sub = Panel(o, "PanelSub");
  eng::SceneObject& bg = Panel(sub, "Image_Bg");
  town.image_Bg = &bg.AddComponent<eng::Image>();
  town.image_Bg->SetColor({0, 0, 0, 0.5f});
  for (const char* name : {"boss", "upgrade", "shop", "unit", "supply", "reborn", "setting", "attendance",
                           "attendanceNew", "pass"}) {
    eng::SceneObject& panel = Panel(sub, std::string("Panel_") + name);
    panel.AddComponent<UI_Animation_Slide>().animationTargets = {&eng::RectTransform::Of(panel)};
    if (std::string(name) == "unit") manager.UI_Unit = &BuildUnitScreen(panel);
    if (std::string(name) == "supply") manager.UI_SupplyItem = &BuildSupplyScreen(panel);
    if (std::string(name) == "upgrade") manager.UI_Upgrade = &BuildUpgradeScreen(panel);
    if (std::string(name) == "reborn") manager.UI_Reborn_Upgrade = &BuildRebornUpgradeScreen(panel);
    panel.SetActive(false);
    town.panelMenus.push_back(&panel);
  }
  BuildSettlementScreens(o, sub, manager);
  sub.SetActive(false);
  town.panelSub = &sub;
  eng::SceneObject& all = Box(o, "Panel_MenuAll", {900, 600}, {0, -400});
  all.AddComponent<UI_Animation_ScaleGrow>().targetRects = {&eng::RectTransform::Of(all)};
  all.SetActive(false);
  town.panel_MenuAll = &all;
  MakeButton(o, "Btn_MenuAll", "전체", {120, 80}, {470, kBarY + 130})
      .onClick.AddListener(eng::Bind<&UI_Town::ToggleMenuAll>(&town));
  eng::SceneObject& bar = Box(o, "MenuBar", {1080, 160}, {0, kBarY});
  float x = -(static_cast<float>(std::size(kMenuButtons)) - 1) / 2 * kMenuSize.x;
  for (const MenuButton& entry : kMenuButtons) {
    Btn_Menu_Town& menu = BuildMenuButton(bar, entry, x);
    x += kMenuSize.x;
    const std::string name = entry.name;
    if (name == "Btn_Menu_Contents") manager.Btn_Menu_Contents = &menu;
    if (name == "Btn_Menu_Shop") manager.Btn_Menu_Shop = &menu;
    if (name == "Btn_Menu_Stat") manager.Btn_Menu_Stat = &menu;
    if (name == "Btn_Menu_Unit") manager.Btn_Menu_Unit = &menu;
    if (name == "Btn_Menu_Supply") manager.Btn_Menu_Supply = &menu;
    if (name == "Btn_Menu_Reborn") manager.Btn_Menu_Reborn = &menu;
  }
  // Over the menu bar's right end; it shows the UI manager's weapon box detail screen.
  manager.Btn_OpenUI_WeaponBoxDetail = &BuildWeaponBoxDetailButton(o, {420, kBarY + 280});
  return town;
}

// The skill bar: four buttons in the order of its records, each with its lock over it.
constexpr const char* kSkillNames[] = {"머신건", "샷건", "데스페라도", "공습"};

Btn_Skill& BuildSkillButton(eng::SceneObject& bar, int index) {
  constexpr eng::Vector2 kSize{150, 150};
  eng::SceneObject& o = Box(bar, "Btn_Skill" + std::to_string(index), kSize, {(index - 1.5f) * 170, 0});
  auto& button = o.AddComponent<Btn_Skill>();
  // What shows while the skill cools down and its button is hidden: a dim tile under the name and
  // the seconds, and the cooldown's bar below.
  eng::Image& cooling = Picture(o, "imageCooldown", kSize);
  cooling.SetColor({0.16f, 0.2f, 0.28f, 0.92f});
  cooling.SetRaycastTarget(false);
  button.btn_Skill = &MakeButton(o, "btn_Skill", "", kSize);
  eng::SceneObject& slider = Box(o, "sliderSkill", {150, 16}, {0, -86});
  button.sliderSkill = &slider.AddComponent<eng::Slider>();
  button.sliderSkill->SetInteractable(false);
  Picture(slider, "Fill", {150, 16}).SetRaycastTarget(false);
  button.textLevel = &Label(o, "textLevel", "", {150, 40}, {0, 0});
  button.textLevel->SetRaycastTarget(false);
  button.textName = &Label(o, "textName", kSkillNames[index], {150, 36}, {0, 56});
  button.textName->SetRaycastTarget(false);
  eng::SceneObject& effect = Panel(o, "effectLevelUP");
  effect.SetActive(false);
  button.effectLevelUP = &effect;
  button.btn_Lock = &MakeButton(o, "btn_Lock", "잠김", kSize);
  return button;
}

UI_SkillController& BuildSkillBar(eng::SceneObject& hud) {
  eng::SceneObject& bar = Box(hud, "UI_SkillController", {700, 180}, {0, -620});
  auto& controller = bar.AddComponent<UI_SkillController>();
  for (int i = 0; i < 4; ++i) controller.btn_Skills.push_back(&BuildSkillButton(bar, i));
  return controller;
}

// The guide-quest panel: one press area over the quest's name, task, progress and reward.
UI_Tutorial& BuildQuestPanel(eng::SceneObject& hud) {
  eng::SceneObject& o = Box(hud, "UI_Tutorial", {520, 200}, {-260, 300});
  auto& panel = o.AddComponent<UI_Tutorial>();
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.5f});
  panel.btn_Tutorial = &o.AddComponent<JButton>();
  panel.text_Name = &Label(o, "text_Name", "", {480, 40}, {0, 70});
  panel.text_Info = &Label(o, "text_Info", "", {480, 60}, {0, 15});
  panel.text_Condition = &Label(o, "text_Condition", "", {240, 40}, {-110, -60});
  eng::Image& icon = Picture(o, "img_Rewards", {50, 50}, {110, -60});
  panel.img_Rewards = &icon;
  panel.text_RewardsAmount = &Label(o, "text_RewardsAmount", "", {120, 40}, {200, -60});
  eng::SceneObject& effect = Panel(o, "effectComplete");
  effect.SetActive(false);
  panel.effectComplete = &effect;
  eng::SceneObject& pointer = Box(o, "guidePointer", {80, 80}, {230, 80});
  pointer.SetActive(false);
  panel.guidePointer = &pointer;
  for (eng::Graphic* g : {static_cast<eng::Graphic*>(panel.text_Name.Get()), static_cast<eng::Graphic*>(panel.text_Info.Get()),
                          static_cast<eng::Graphic*>(panel.text_Condition.Get()), static_cast<eng::Graphic*>(&icon),
                          static_cast<eng::Graphic*>(panel.text_RewardsAmount.Get())})
    g->SetRaycastTarget(false);
  // While a town panel is open: two lines in the strip along the top of the screen, left of the
  // resource bar, where the depth texts hidden behind the town stood.
  auto& dock = o.AddComponent<QuestPanelDock>();
  dock.Add(o, {620, 92}, {-225, 912});
  dock.Add(panel.text_Name->gameObject(), {230, 40}, {-190, 22});
  dock.Add(panel.text_Condition->gameObject(), {170, 40}, {10, 22});
  dock.Add(icon.gameObject(), {40, 40}, {120, 22});
  dock.Add(panel.text_RewardsAmount->gameObject(), {160, 40}, {225, 22});
  dock.Add(panel.text_Info->gameObject(), {600, 42}, {0, -22});
  dock.Add(pointer, {80, 80}, {270, -60});
  return panel;
}

UI_Controller& BuildController(eng::SceneObject& canvas) {
  eng::SceneObject& o = Panel(canvas, "UI_Controller");
  auto& hud = o.AddComponent<UI_Controller>();
  // The depth and the record in the top-left column, clear of the middle column where the fever bar and
  // the side modes' clock and score stand, and of the resource bar on the right.
  hud.TextMoveAmount = &Label(o, "TextMoveAmount", "", {360, 60}, {-340, 870});
  hud.TextMaxMoveAmount = &Label(o, "TextMaxMoveAmount", "", {360, 50}, {-340, 810});
  hud.TextArmor = &Label(o, "TextArmor", "", {300, 50}, {-350, 680});
  hud.btn_GoHome = &MakeButton(o, "btn_GoHome", "마을", {160, 100}, {440, 800});
  hud.btn_GoHome->gameObject().SetActive(false);
  hud.UI_SkillController = &BuildSkillBar(o);
  hud.UI_Tutorial = &BuildQuestPanel(o);
  BuildRunGauges(o, hud);
  return hud;
}

// Hidden until the login scene shows it, so its first show signs the player in once.
UI_LoginController& BuildLogin(eng::SceneObject& canvas) {
  eng::SceneObject& o = Panel(canvas, "UI_Login");
  o.SetActive(false);
  auto& login = o.AddComponent<UI_LoginController>();
  login.textInfo = &Label(o, "textInfo", "로그인에 실패했습니다", {800, 80}, {0, -500});
  login.btnLogin = &MakeButton(o, "btnLogin", "로그인", {400, 120}, {0, -650});
  return login;
}

UI_StartCount& BuildStartCount(eng::SceneObject& canvas) {
  eng::SceneObject& o = Panel(canvas, "UI_StartCount");
  auto& count = o.AddComponent<UI_StartCount>();
  const std::pair<const char*, const char*> images[] = {
      {"imgCount3", "3"}, {"imgCount2", "2"}, {"imgCount1", "1"}, {"imgStart", "START"}};
  std::vector<eng::SceneObject*> made;
  for (const auto& [name, text] : images) {
    eng::SceneObject& image = Box(o, name, {400, 400});
    Label(image, "Text", text, {400, 400});
    image.SetActive(false);
    made.push_back(&image);
  }
  count.imgCount3 = made[0];
  count.imgCount2 = made[1];
  count.imgCount1 = made[2];
  count.imgStart = made[3];
  return count;  // it hides itself at creation while the game's first load runs
}

void BuildUiManager(eng::SceneObject& root) {
  auto& canvas = MakeCanvas(root, 10);
  canvas.SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
  auto& group = root.AddComponent<eng::CanvasGroup>();
  auto& manager = root.AddComponent<UI_Manager>();
  manager.canvas = &canvas;
  manager.CanvasGroup = &group;
  manager.UI_Resource = &BuildResourceBar(root);
  manager.UI_Town_Controller = &BuildTown(root, manager);
  BuildTownWidgets(*manager.UI_Town_Controller);
  manager.UI_Controller = &BuildController(root);
  // An open town panel hides the in-run screen drawn after the town, all but the guide-quest panel: the
  // player claims a finished quest from it whatever screen is open.
  const auto keep_behind = [&manager](eng::SceneObject& part) {
    auto& behind = part.AddComponent<HudBehindTown>();
    behind.group = &part.AddComponent<eng::CanvasGroup>();
    behind.town = manager.UI_Town_Controller.Get();
  };
  for (eng::SceneObject* part : manager.UI_Controller->gameObject().children())
    if (part != &manager.UI_Controller->UI_Tutorial->gameObject()) keep_behind(*part);
  BuildShellScreens(root, manager);
  BuildBonusScreens(root, manager);
  manager.UI_StartCount = &BuildStartCount(root);
  manager.UI_Login = &BuildLogin(root);
  BuildModeScreens(root, manager, *manager.UI_Town_Controller);
  BuildEventScreens(root, manager);
  BuildShopScreens(root, manager);
  PlaceWeaponBoxDetail(root, manager);
  // The floor button, the buff row and the event column lie over the panels' rows: they step back the
  // same way (an event panel open is left by its close button before another event button is pressed).
  eng::SceneObject& town = manager.UI_Town_Controller->gameObject();
  for (const char* name : {"Btn_Menu_Floor", "AdsBuffController", "EventMenu"})
    if (eng::SceneObject* part = town.FindChild(name)) keep_behind(*part);
}

}  // namespace

void RegisterUiManagerTemplate(eng::World& world) {
  world.RegisterTemplate(kUiManagerTemplate, BuildUiManager);
}

}  // namespace game::content
