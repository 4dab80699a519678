// The upgrade and settlement screens: the unit upgrade screen, the reborn upgrade screen with the
// reborn panel, the settlement store, the floor list, the character level panel, the record gauge
// and the stat buttons.
#include "game/content/UpgradeContent.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/data/core/ItemCodes.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "game/ui/buttons/JBtnPressed_Increase.h"
#include "game/ui/town/Btn_Menu.h"
#include "game/ui/widgets/JUI_Resource.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game::content {

namespace {

// Builds the upgrade, reborn and settlement screens and the in-run gauges in code, and wires their
// widgets into the components' fields. Small helpers make the shared parts: gauges that cannot be
// dragged, captions that let presses through, toggles and the level-up button. Row and panel
// builders combine these, and the public Build functions assemble whole screens from them. Pop-up
// panels are built complete and then switched off; close buttons and menu buttons refer to them
// afterwards. The settlement panels live in the town's sub area while their menu buttons sit on
// the town screen itself, and BuildSettlementScreens hands both panels to the manager.
eng::Slider& Gauge(eng::SceneObject& parent, const std::string& name, eng::Vector2 size,
                   eng::Vector2 position) {
  auto& slider = Box(parent, name, size, position).AddComponent<eng::Slider>();
  slider.SetInteractable(false);
  return slider;
}

// A label with raycasts off. It is often laid over a button or toggle, sometimes at the same size,
// where an ordinary label could take the press meant for the control beneath it.
eng::StyledText& Caption(eng::SceneObject& parent, const std::string& name, const std::string& text,
                         eng::Vector2 size, eng::Vector2 position) {
  eng::StyledText& label = Label(parent, name, text, size, position);
  label.SetRaycastTarget(false);
  return label;
}

// The Image gives the toggle a surface to press. The caption covers it completely, which works
// only because Caption lets presses through.
eng::Toggle& MakeToggle(eng::SceneObject& parent, const std::string& name, const std::string& label,
                        eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, {200, 90}, position);
  o.AddComponent<eng::Image>();
  auto& toggle = o.AddComponent<eng::Toggle>();
  Caption(o, "Text", label, {200, 90}, {});
  return toggle;
}

// A hold-to-repeat level-up button with its picture, price, count, price icon and held gauge.
template <class Row>
void BuildLevelUpButton(eng::SceneObject& row, Row& slot, float x) {
  // Works for a row type that has the fields imageBtn, btnLevelUP, textCostUP, textUpLevel and
  // sliderLevelUp. The price icon is added by the callers, since that field is called iconCost in
  // one row type and imageCost in the other.
  eng::SceneObject& o = Box(row, "btnLevelUP", {260, 120}, {x, 0});
  slot.imageBtn = &o.AddComponent<eng::Image>();
  slot.btnLevelUP = &o.AddComponent<JBtnPressed_Steady>();
  slot.textCostUP = &Caption(o, "textCostUP", "", {180, 50}, {20, -20});
  slot.textUpLevel = &Caption(o, "textUpLevel", "", {240, 40}, {0, 30});
  // The gauge is 10 high and centred at -55, so it runs along the inside of the button's bottom
  // edge at -60.
  eng::SceneObject& gauge = Box(o, "sliderLevelUp", {240, 10}, {0, -55});
  slot.sliderLevelUp = &gauge.AddComponent<eng::Slider>();
  slot.sliderLevelUp->SetInteractable(false);
}

// Gives back two things: the button as the result and its text through the label parameter.
// MakeButton gets an empty caption because the text that shows the mode is the separate
// text_LevelUpMode.
eng::Button& ModeButton(eng::SceneObject& parent, eng::Ref<eng::TextBase>& label, eng::Vector2 position) {
  eng::Button& button = MakeButton(parent, "btnChangeLevelUpMode", "", {240, 90}, position);
  label = &Caption(button.gameObject(), "text_LevelUpMode", "레벨업 +1", {240, 90}, {});
  return button;
}

// An amount of 0 stands for the maximum: it is stored in LevelUP_Amount as it is and captioned
// "MAX", while 10 is captioned "+10".
Btn_UnitUpgrade& BuildUnitUpgradeButton(eng::SceneObject& parent, const std::string& name, int amount,
                                        float y) {
  eng::SceneObject& o = Box(parent, name, {600, 110}, {0, y});
  auto& button = o.AddComponent<Btn_UnitUpgrade>();
  button.LevelUP_Amount = amount;
  button.btn =
      &MakeButton(o, "btn", amount > 0 ? "+" + std::to_string(amount) : "MAX", {300, 100}, {-140, 0});
  button.textCost = &Caption(o, "textCost", "", {260, 80}, {160, 0});
  return button;
}

// Rows are 160 high and 170 apart, so row 0 is at y = 560 and row 8 at -800. BuildUpgradeScreen
// repeats the same formula to place its locked row, so change both together.
Slot_Unit_Upgrade& BuildUnitRow(eng::SceneObject& list, int index) {
  eng::SceneObject& o =
      Box(list, "Slot_Unit_Upgrade_" + std::to_string(index), {1000, 160}, {0, 560.0f - 170 * index});
  auto& row = o.AddComponent<Slot_Unit_Upgrade>();
  // The row's backdrop (the guide's hole copies it); presses go to its buttons.
  o.AddComponent<eng::Image>().SetRaycastTarget(false);
  row.slot_Unit = &BuildSlotUnit(o, "slot_Unit", {-420, 0});
  row.Text_Level = &Caption(o, "Text_Level", "", {200, 50}, {-220, 40});
  row.Text_DPS = &Caption(o, "Text_DPS", "", {300, 50}, {-170, -10});
  eng::SceneObject& bonus = Box(o, "slider", {300, 14}, {-170, -50});
  row.slider = &bonus.AddComponent<eng::Slider>();
  row.slider->SetInteractable(false);
  row.text_Slider = &Caption(o, "text_Slider", "", {320, 40}, {-170, -70});
  // Must come before the icon below, which is attached to the btnLevelUP that this call sets.
  BuildLevelUpButton(o, row, 330);
  row.iconCost = &Picture(row.btnLevelUP->gameObject(), "iconCost", {40, 40}, {-90, -20});
  row.iconCost->SetRaycastTarget(false);
  return row;
}

// Uses the same 170 spacing as the unit rows but starts lower, at 300, so the five rows end at
// -380.
Slot_Reborn_Upgrade& BuildRebornRow(eng::SceneObject& list, int index) {
  eng::SceneObject& o =
      Box(list, "Slot_Reborn_Upgrade_" + std::to_string(index), {1000, 160}, {0, 300.0f - 170 * index});
  auto& row = o.AddComponent<Slot_Reborn_Upgrade>();
  o.AddComponent<eng::Image>().SetRaycastTarget(false);
  row.Text_Name = &Caption(o, "Text_Name", "", {270, 50}, {-335, 40});
  row.Text_Value = &Caption(o, "Text_Value", "", {200, 50}, {-320, -10});
  row.Text_AddValue = &Caption(o, "Text_AddValue", "", {200, 50}, {-120, -10});
  row.Text_Level = &Caption(o, "Text_Level", "", {160, 50}, {-100, 40});
  BuildLevelUpButton(o, row, 330);
  row.imageCost = &Picture(row.btnLevelUP->gameObject(), "imageCost", {40, 40}, {-90, -20});
  row.imageCost->SetRaycastTarget(false);
  // Added last, so it lies over the whole row, the level-up button included. Its Image keeps
  // raycasts on, unlike the row's backdrop, so while the lock is shown it takes the presses that
  // would otherwise reach that button.
  eng::SceneObject& lock = Box(o, "panelLock", {1000, 160});
  lock.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});  // hides the row's texts under its own
  row.textLock = &Caption(lock, "textLock", "", {900, 80}, {});
  lock.SetActive(false);
  row.panelLock = &lock;
  return row;
}

UI_RebornCheck& BuildRebornCheck(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_RebornCheck", {900, 700});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& check = o.AddComponent<UI_RebornCheck>();
  Caption(o, "textTitle", "정산 후 보유량", {800, 60}, {0, 280});
  check.textSoulSum = &Caption(o, "textSoulSum", "", {800, 60}, {0, 150});
  check.textGemSum = &Caption(o, "textGemSum", "", {800, 60}, {0, 60});
  check.btnReborn = &MakeButton(o, "btnReborn", "정산", {400, 120}, {0, -200});
  // The action captures a Ref to the panel rather than a plain reference, and tests it before use,
  // so a press does nothing when the Ref is empty.
  MakeButton(o, "btnClose", "닫기", {160, 80}, {360, 300})
      .onClick.AddListener(eng::Action(eng::CallbackKey{&o, &o}, [target = eng::Ref<eng::SceneObject>(&o)] {
        if (target) target->SetActive(false);
      }));
  o.SetActive(false);
  return check;
}

UI_RebornController& BuildRebornPanel(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_Reborn", {1000, 1400});
  auto& panel = o.AddComponent<UI_RebornController>();
  panel.bg = &o.AddComponent<eng::Image>();
  panel.bg->SetColor({0, 0, 0, 0.85f});
  panel.textInfo = &Caption(o, "textInfo", "", {900, 400}, {0, 450});
  panel.textMoveAmount = &Caption(o, "textMoveAmount", "", {400, 60}, {-200, 180});
  panel.textPlayTime = &Caption(o, "textPlayTime", "", {400, 60}, {200, 180});
  panel.textSoul = &Caption(o, "textSoul", "", {400, 60}, {-200, 80});
  panel.textGem = &Caption(o, "textGem", "", {500, 60}, {200, 80});
  // The button's own caption is left empty. Its text goes into textBtnReborn, set 30 below the
  // centre, and the ads button is built the same way.
  panel.btnOpenCheckReborn = &MakeButton(o, "btnOpenCheckReborn", "", {400, 140}, {-220, -300});
  panel.textBtnReborn =
      &Caption(panel.btnOpenCheckReborn->gameObject(), "textBtnReborn", "", {380, 60}, {0, -30});
  panel.btnOpenCheckRebornAds = &MakeButton(o, "btnOpenCheckRebornAds", "", {400, 140}, {220, -300});
  panel.textBtnRebornAds =
      &Caption(panel.btnOpenCheckRebornAds->gameObject(), "textBtnRebornAds", "", {380, 60}, {0, -30});
  panel.textAutoRebornCount = &Caption(o, "textAutoRebornCount", "", {800, 60}, {0, -480});
  // Hidden separately from the panel, so opening the panel does not show the count; it has to be
  // activated on its own.
  panel.textAutoRebornCount->gameObject().SetActive(false);
  eng::Button& close = MakeButton(o, "btnClose", "닫기", {160, 80}, {420, 650});
  close.onClick.AddListener(
      eng::Action(eng::CallbackKey{&o, &close}, [target = eng::Ref<eng::SceneObject>(&o)] {
        if (target) target->SetActive(false);
      }));
  // The field holds the button's scene object, not the Button component, so the whole button can
  // be switched on or off.
  panel.btnClose = &close.gameObject();
  panel.UI_RebornCheck = &BuildRebornCheck(o);
  // The panel and its confirmation refer to each other. This back link can be set only once
  // BuildRebornCheck has returned.
  panel.UI_RebornCheck->UI_RebornController = &panel;
  o.SetActive(false);
  return panel;
}

}  // namespace

// The 260 by 120 size matches the box BuildLevelUpButton makes, whose Image is kept in imageBtn;
// keep the two equal so the pictures are not stretched.
void AddUpgradeSprites(eng::SpriteAtlas& atlas) {
  for (const char* name :
       {"common_btn_color_purple_large", "common_btn_color_yellow_large", "common_btn_color_pink_large"})
    atlas.Add(name, {260, 120});
}

// The four buttons are 130 apart, at y = 210, 80, -50 and -180. The last one passes 0 as its
// amount, which BuildUnitUpgradeButton treats as the maximum.
Panel_CharacterUpgrade& BuildCharacterUpgradePanel(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_CharacterUpgrade", {800, 700});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& panel = o.AddComponent<Panel_CharacterUpgrade>();
  panel.btnLevelUp_1 = &BuildUnitUpgradeButton(o, "btnLevelUp_1", 1, 210);
  panel.btnLevelUp_10 = &BuildUnitUpgradeButton(o, "btnLevelUp_10", 10, 80);
  panel.btnLevelUp_100 = &BuildUnitUpgradeButton(o, "btnLevelUp_100", 100, -50);
  panel.btnLevelUp_Max = &BuildUnitUpgradeButton(o, "btnLevelUp_Max", 0, -180);
  MakeButton(o, "btnClose", "닫기", {160, 80}, {320, 310})
      .onClick.AddListener(eng::Action(eng::CallbackKey{&o, &o}, [target = eng::Ref<eng::SceneObject>(&o)] {
        if (target) target->SetActive(false);
      }));
  o.SetActive(false);
  return panel;
}

UI_Upgrade& BuildUpgradeScreen(eng::SceneObject& parent) {
  eng::SceneObject& o = Panel(parent, "UI_Upgrade");
  auto& screen = o.AddComponent<UI_Upgrade>();
  screen.toggle_Soul = &MakeToggle(o, "toggle_Soul", "소울", {-380, 820});
  eng::SceneObject& coin = Box(o, "object_Coin", {200, 90}, {-160, 820});
  Caption(coin, "Text", "코인", {200, 90}, {});
  screen.object_Coin = &coin;
  screen.text_TotalDPS = &Caption(o, "text_TotalDPS", "", {500, 60}, {0, 740});
  screen.btnChangeLevelUpMode = &ModeButton(o, screen.text_LevelUpMode, {380, 820});
  eng::SceneObject& ability = Box(o, "UI_Ability", {200, 90}, {160, 820});
  Caption(ability, "Text", "능력치", {200, 90}, {});
  ability.SetActive(false);
  screen.UI_Ability = &ability;
  // The view's top edge is at -40 + 750 = 710, exactly where the total DPS text ends (740 - 30). A
  // taller view would run under that text.
  eng::SceneObject& view = Box(o, "scroll", {1040, 1500}, {0, -40});
  screen.scroll = &view.AddComponent<eng::ScrollView>();
  eng::SceneObject& list = Panel(view, "Content");
  for (int i = 0; i < 9; ++i) screen.slot_unit_upgrades.emplace_back(&BuildUnitRow(list, i));
  // Takes the tenth place, at 560 - 1530 = -970, directly under the nine rows. The 9 here and the
  // 9 in the loop above have to change together, or the locked row would overlap a real one or
  // leave a hole.
  eng::SceneObject& locked = Box(list, "slotLocked", {1000, 160}, {0, 560.0f - 170 * 9});
  screen.text_SlotLocked = &Caption(locked, "text_SlotLocked", "", {600, 60}, {-150, 0});
  eng::Button& open = MakeButton(locked, "btn_OpenMercenariesPanel", "용병", {240, 110}, {350, 0});
  screen.btn_OpenMercenariesPanel = &open.gameObject();
  locked.SetActive(false);
  screen.slotLocked = &locked;
  // This panel and the level panel after it are added behind the scroll view in sibling order, so
  // they are drawn over the rows when opened. Both builders return them hidden.
  screen.Panel_CharacterOption = &BuildCharacterOptionPanel(o);
  BuildCharacterUpgradePanel(o);
  return screen;
}

UI_Reborn_Upgrade& BuildRebornUpgradeScreen(eng::SceneObject& parent) {
  eng::SceneObject& o = Panel(parent, "UI_Reborn_Upgrade");
  auto& screen = o.AddComponent<UI_Reborn_Upgrade>();
  screen.toggle_Soul = &MakeToggle(o, "toggle_Soul", "소울스톤", {-380, 820});
  // Turns the toggle on without raising its change event, so no listener can run while the
  // screen's slots and reborn panel are still unset.
  screen.toggle_Soul->SetIsOnWithoutNotify(true);
  eng::SceneObject& gem = Box(o, "object_Gem", {200, 90}, {-160, 820});
  Caption(gem, "Text", "젬스톤", {200, 90}, {});
  screen.object_Gem = &gem;
  eng::SceneObject& resource = Box(o, "ui_resource", {300, 80}, {0, 740});
  auto& widget = resource.AddComponent<JUI_Resource>();
  widget.iconResource = &Picture(resource, "Icon", {60, 60}, {-110, 0});
  widget.textAmount = &Caption(resource, "Amount", "", {220, 60}, {40, 0});
  // Ties the widget to the soul item; the picture and amount text above are only the places it
  // displays into.
  widget.itemCode = ItemCodes::Soul;
  screen.ui_resource = &widget;
  screen.btnChangeLevelUpMode = &ModeButton(o, screen.text_LevelUpMode, {380, 820});
  // The slots are filled in index order, so slots[i] is the row named Slot_Reborn_Upgrade_i,
  // counted from the top.
  for (int i = 0; i < 5; ++i) screen.slots.emplace_back(&BuildRebornRow(o, i));
  screen.btn_OpenReborn = &MakeButton(o, "btn_OpenReborn", "정산", {400, 140}, {0, -620});
  // A child of the button, like the notice mark below, so both move and hide with it.
  screen.text_AmountSoul =
      &Caption(screen.btn_OpenReborn->gameObject(), "text_AmountSoul", "", {380, 50}, {0, -40});
  // The 40-wide mark is centred at x = 180 on a button 400 wide, so its right edge meets the
  // button's at 200, and it rises 10 above the top edge.
  eng::SceneObject& notice =
      Box(screen.btn_OpenReborn->gameObject(), "icon_NoticeReborn", {40, 40}, {180, 60});
  notice.AddComponent<eng::Image>().SetColor(eng::Color::Red());
  notice.SetActive(false);
  screen.icon_NoticeReborn = &notice;
  // Built after the rows and the open button, so the panel covers them when it is shown. It must
  // also exist before the listener below, which captures its scene object.
  screen.UI_Reborn = &BuildRebornPanel(o);
  // The layout's own binding: the button shows the reborn panel.
  screen.btn_OpenReborn->onClick.AddListener(
      eng::Action(eng::CallbackKey{&o, screen.btn_OpenReborn.Get()},
                  [panel = eng::Ref<eng::SceneObject>(&screen.UI_Reborn->gameObject())] {
                    if (panel) panel->SetActive(true);
                  }));
  return screen;
}

// Needs two parents: the store goes into the sub area, and the button that opens it goes onto the
// town screen. The store keeps the button's object and the button keeps the store's, so each can
// reach the other.
UI_Rewards_End& BuildRewardsEnd(eng::SceneObject& town, eng::SceneObject& sub) {
  eng::SceneObject& o = Box(sub, "UI_Rewards_End", {900, 900});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& store = o.AddComponent<UI_Rewards_End>();
  auto& in = o.AddComponent<eng::TweenAnimation>();
  in.animationType = eng::TweenAnimationKind::kScale;
  // The tween scales to full size over 0.3 seconds. Its fields are set here, before the tween is
  // registered with the store.
  in.endValueV3 = {1, 1, 1};
  in.duration = 0.3f;
  store.animOut.emplace_back(&in);
  Caption(o, "textTitle", "자동 정산 보상", {800, 60}, {0, 380});
  store.text_Amount = &Caption(o, "text_Amount", "x0", {200, 60}, {330, 300});
  store.slider_Amount = &Gauge(o, "slider_Amount", {600, 24}, {0, 300});
  for (int i = 0; i < 3; ++i) {
    // The three cells sit at x = -250, 0 and 250, with 50 between them. Each starts hidden, so an
    // unused cell shows nothing.
    eng::SceneObject& cell = Box(o, "Slot_Item_" + std::to_string(i), {200, 200}, {-250.0f + 250 * i, 60});
    auto& slot = cell.AddComponent<Slot_Item>();
    slot.colorBG = &cell.AddComponent<eng::Image>();
    slot.Icon = &Picture(cell, "Icon", {140, 140}, {0, 20});
    slot.Icon->SetRaycastTarget(false);
    slot.textInfo = &Caption(cell, "textInfo", "", {200, 50}, {0, -75});
    cell.SetActive(false);
    store.slot_Items.emplace_back(&slot);
  }
  store.btnReward = &MakeButton(o, "btnReward", "보상 받기", {360, 130}, {-200, -300});
  store.btnReward_Ads = &MakeButton(o, "btnReward_Ads", "광고 보고 3배", {360, 130}, {200, -300});
  o.SetActive(false);
  eng::SceneObject& menu_object = Box(town, "Btn_Menu_RewardsEnd", {130, 130}, {470, 520});
  auto& menu = menu_object.AddComponent<Btn_Menu>();
  menu.button = &MakeButton(menu_object, "Button", "정산", {130, 130});
  menu.openObject = &o;
  // Hides the outer object that carries the Btn_Menu, not just the inner button. The store gets
  // this same object, so switching it on brings back both.
  menu_object.SetActive(false);
  store.Btn_Menu = &menu_object;
  return store;
}

UI_Floor& BuildFloorList(eng::SceneObject& town, eng::SceneObject& sub) {
  eng::SceneObject& o = Box(sub, "UI_Floor", {1000, 1500});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& floors = o.AddComponent<UI_Floor>();
  // The floors are many more rows than the panel holds: they scroll, the first row at the top.
  constexpr float kRow = 130, kViewHeight = 1200;
  // Adding 2 before dividing by 3 rounds up, so a part-filled last row still gets its height: 10
  // floors give 4 rows and a height of 520, where plain division would give 3 rows and 390.
  const float grid_height = kRow * static_cast<float>((UI_Floor::kFloorCount + 2) / 3);
  eng::SceneObject& view = Box(o, "scroll", {960, kViewHeight}, {0, 60});
  auto& scroll = view.AddComponent<eng::ScrollView>();
  eng::SceneObject& viewport = Panel(view, "Viewport");
  eng::SceneObject& grid =
      Box(viewport, "trGridSlot", {960, grid_height}, {0, (grid_height - kViewHeight) / 2});
  scroll.SetViewport(&eng::RectTransform::Of(viewport));
  scroll.SetContent(&eng::RectTransform::Of(grid));
  scroll.SetHorizontal(false);
  floors.trGridSlot = &grid;
  for (int i = 0; i < UI_Floor::kFloorCount; ++i) {
    // The index counts from 0 but the object name from 1. For i = 4 the cell is Slot_Floor_5 in
    // the middle column (4 % 3 = 1, x = 0) of the second row (4 / 3 = 1), 130 below the first.
    eng::SceneObject& cell = Box(grid, "Slot_Floor_" + std::to_string(i + 1), {300, 120},
                                 {-320.0f + 320 * (i % 3), grid_height / 2 - kRow / 2 - kRow * (i / 3)});
    auto& slot = cell.AddComponent<Slot_Floor>();
    cell.AddComponent<eng::Image>();
    slot.btn = &cell.AddComponent<eng::Button>();
    slot.text_Floor = &Caption(cell, "text_Floor", "", {280, 50}, {0, 25});
    slot.text_Record = &Caption(cell, "text_Record", "", {280, 50}, {0, -25});
    // As the element type comes from the first std::pair, the other entries can be plain braces.
    // The three marks share the cell's size and position and start hidden, so a new cell shows
    // only its texts.
    for (auto [field, name] : {std::pair{&slot.effectPlaying, "effectPlaying"},
                               {&slot.effectSelected, "effectSelected"},
                               {&slot.decoLock, "decoLock"}}) {
      eng::SceneObject& mark = Box(cell, name, {300, 120});
      mark.SetActive(false);
      *field = &mark;
    }
    // Appended in floor order, so slots[i] is the cell named with i + 1.
    floors.slots.emplace_back(&slot);
  }
  floors.btnMove = &MakeButton(o, "btnMove", "이동", {360, 120}, {0, -650});
  o.SetActive(false);
  // Placed 140 below the store's menu button, which leaves 10 between the two 130-high buttons.
  // This one stays active, while the store's starts hidden.
  eng::SceneObject& menu_object = Box(town, "Btn_Menu_Floor", {130, 130}, {470, 380});
  auto& menu = menu_object.AddComponent<Btn_Menu>();
  menu.button = &MakeButton(menu_object, "Button", "층 이동", {130, 130});
  menu.openObject = &o;
  floors.Btn_Menu = &menu_object;
  return floors;
}

// Both builders finish their panels before the manager's fields are set, so the manager receives
// panels that are already wired to their menu buttons.
void BuildSettlementScreens(eng::SceneObject& town, eng::SceneObject& sub, UI_Manager& manager) {
  manager.UI_Rewards_End = &BuildRewardsEnd(town, sub);
  manager.UI_Floor = &BuildFloorList(town, sub);
}

void BuildRunGauges(eng::SceneObject& hud, UI_Controller& controller) {
  // Between the fever bar and the quest panel, under the buff row's labels: the record texts beside
  // the sliders keep clear of all three on either side.
  eng::SceneObject& o = Box(hud, "UI_Record", {900, 160}, {0, 520});
  auto& gauge = o.AddComponent<UI_Record>();
  // The two gauges mirror each other around the box's centre: sliders at 30 and -30, texts at 70
  // and -70. The earlier record is on top and the current one below.
  gauge.slider_record_before = &Gauge(o, "slider_record_before", {800, 20}, {0, 30});
  // A sibling of the slider, not a child, placed over its middle. Its position is therefore
  // counted from the centre of the record box.
  eng::SceneObject& handle = Box(o, "record_handle_before", {20, 40}, {0, 30});
  gauge.record_handle_before = &handle;
  gauge.text_record_before = &Caption(o, "text_record_before", "", {200, 80}, {0, 70});
  gauge.slider_record_now = &Gauge(o, "slider_record_now", {800, 20}, {0, -30});
  gauge.text_record_now = &Caption(o, "text_record_now", "", {200, 80}, {0, -70});
  for (int i = 0; i < kStatButtonCount; ++i) {
    // The buttons sit at x = -350, -170 and 10, with 20 between them. They are children of the
    // in-run screen, not of the record box, so the two can be moved independently.
    eng::SceneObject& b = Box(hud, "Btn_StatUp_" + std::to_string(i), {160, 160}, {-350.0f + 180 * i, -420});
    auto& button = b.AddComponent<Btn_StatUp>();
    // Numbered in the order the buttons are appended to btn_Stats, so StatIndex matches a button's
    // place among those added here.
    button.StatIndex = i;
    button.sliderCharge = &Gauge(b, "sliderCharge", {150, 16}, {0, -86});
    // The press area is a child with its own Image, because the outer box has no graphic to hit.
    // The level caption and both lock marks over it turn raycasts off, so presses pass through
    // them to btnPressed.
    eng::SceneObject& press = Box(b, "btnPressed", {150, 150});
    press.AddComponent<eng::Image>();
    button.btnPressed = &press.AddComponent<JBtnPressed_Increase>();
    button.textLevel = &Caption(b, "textLevel", "", {150, 40}, {0, 56});
    for (auto [field, name] :
         {std::pair{&button.imgLock, "imgLock"}, {&button.imgLockMaxLevel, "imgLockMaxLevel"}}) {
      eng::Image& mark = Picture(b, name, {60, 60});
      mark.SetRaycastTarget(false);
      mark.gameObject().SetActive(false);
      *field = &mark;
    }
    // Hidden until a mode gives the button a stat: an empty one would only cover the screens below.
    b.SetActive(false);
    controller.btn_Stats.emplace_back(&button);
  }
}

}  // namespace game::content
