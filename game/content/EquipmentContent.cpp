// The equipment screens: option lines, item cells, the item panels, the upgrade popup, the ability
// summary and the weapon enhancement page.
#include "game/content/EquipmentContent.h"

#include "engine/ui/Slider.h"
#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/content/WidgetContent.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/units/UI_Unit.h"

namespace game::content {

namespace {

// Builds the equipment screens from small shared pieces: BuildSlotOption makes a line of text and
// BuildSlotEquipItem an item cell, and the weapon panels, the upgrade popup, the ability sheet and
// the enhancement page are put together from them. Each builder creates its objects under the
// given parent, fills in the component's fields and returns the component. The popup, the sheet
// and the page are switched off before their component is added, so that it is created on first
// showing with its fields set. PlaceEquipmentPages hangs the sheet and the page on the unit screen
// and wires the buttons that open them.
constexpr eng::Vector2 kLineSize{700, 60};
// Shared by the cell, its grade picture and its highlight, so all three cover the same square.
constexpr eng::Vector2 kItemCellSize{160, 160};
// The enhancement tabs, for weapon types 1 to 4.
constexpr const char* kEnhanceTabs[] = {"라이플", "샷건", "스나이퍼", "로켓런쳐"};

// The box is already inactive when it is returned, so components and children the caller adds to
// it stay dormant until it is shown.
eng::SceneObject& HiddenBox(eng::SceneObject& parent, const std::string& name, eng::Vector2 size,
                            eng::Vector2 position = {}) {
  eng::SceneObject& o = Box(parent, name, size, position);
  o.SetActive(false);
  return o;
}

// A button that hides the panel, as the layout wires it.
void AddCloseButton(eng::SceneObject& panel, eng::Vector2 position) {
  // The listener keeps a reference and tests it at the press, so a press after the panel is gone
  // does nothing.
  eng::Ref<eng::SceneObject> target = &panel;
  MakeButton(panel, "btnClose", "닫기", {160, 80}, position)
      .onClick.AddListener(eng::Action(eng::CallbackKey{&panel, &panel}, [target] {
        if (target) NumberFormat::SetActiveIfChanged(target.Get(), false);
      }));
}

// A button of the parent that shows the panel, as the layout wires it.
void OpenWith(eng::Button& button, eng::SceneObject& panel) {
  // The press only shows the panel and does not toggle it; closing is left to the button from
  // AddCloseButton.
  eng::Ref<eng::SceneObject> target = &panel;
  button.onClick.AddListener(eng::Action(eng::CallbackKey{&button, &panel}, [target] {
    if (target) NumberFormat::SetActiveIfChanged(target.Get(), true);
  }));
}

}  // namespace

Slot_Option& BuildSlotOption(eng::SceneObject& parent, const std::string& name, eng::Vector2 position,
                             bool withGrade, float width) {
  // Lays the line out from its left and right edges. Name, grade and info widths scale with the
  // line, while icon, marks and margins stay fixed. At 700 the name is 300 wide around x -130 and
  // the info 220 wide around x 220. At 350 they shrink to 150 and 110 and meet exactly at x 45, so
  // a narrower line would make them overlap.
  const float h = kLineSize.y, share = width / kLineSize.x, half = width / 2;
  eng::SceneObject& o = Box(parent, name, {width, h}, position);
  auto& line = o.AddComponent<Slot_Option>();
  line.icon = &Picture(o, "icon", {50, 50}, {30 - half, 0});
  line.icon->SetRaycastTarget(false);
  const float name_width = 300 * share, info_width = 220 * share;
  line.textName = &Label(o, "textName", "", {name_width, h}, {70 - half + name_width / 2, 0});
  // Without a grade the field stays unset, so code that fills a line must test textGrade before
  // using it.
  if (withGrade) line.textGrade = &Label(o, "textGrade", "", {120 * share, h}, {60 * share, 0});
  line.textInfo = &Label(o, "textInfo", "", {info_width, h}, {half - 20 - info_width / 2, 0});
  // Both marks have the same place at the right end and start hidden; only one should be shown at
  // a time.
  line.Deco_UP = &HiddenBox(o, "Deco_UP", {30, 30}, {half - 15, 0});
  line.Deco_Down = &HiddenBox(o, "Deco_Down", {30, 30}, {half - 15, 0});
  return line;
}

Slot_EquipItem& BuildSlotEquipItem(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, kItemCellSize, position);
  auto& bg = o.AddComponent<eng::Image>();  // takes the tap; the slot adds its button when created
  auto& slot = o.AddComponent<Slot_EquipItem>();
  slot.colorBG = &bg;
  slot.gradeImage = &Picture(o, "gradeImage", kItemCellSize);
  // Grade picture and icon cover most of the cell, so they must let the tap through to the
  // background, which is the part that receives it.
  slot.gradeImage->SetRaycastTarget(false);
  slot.Icon = &Picture(o, "Icon", {120, 120});
  slot.Icon->SetRaycastTarget(false);
  slot.textInfo = &Label(o, "textInfo", "", {60, 40}, {-50, 55});
  slot.textLevel = &Label(o, "textLevel", "", {160, 36}, {0, -60});
  // The level text is a child of this tag, so showing or hiding the tag takes the text with it.
  eng::SceneObject& upgrade = HiddenBox(o, "tapUpgradeLevel", {70, 40}, {45, 55});
  slot.tapUpgradeLevel = &upgrade;
  slot.textUpgradeLevel = &Label(upgrade, "textUpgradeLevel", "", {70, 40});
  slot.textQuality = &Label(o, "textQuality", "", {80, 36}, {45, -20});
  slot.highlightEffect = &HiddenBox(o, "highlightEffect", kItemCellSize);
  return slot;
}

Info_Weapon_Equiped& BuildInfoWeaponEquiped(eng::SceneObject& parent, eng::Vector2 position, float width) {
  eng::SceneObject& o = Box(parent, "Info_Weapon_Equiped", {width, 760}, position);
  auto& info = o.AddComponent<Info_Weapon_Equiped>();
  // Leaves a margin of 30 on each side of the lines.
  const float line = width - 60;
  info.slot = &BuildSlotEquipItem(o, "slot", {0, 280});
  info.slot_DPS = &BuildSlotOption(o, "slot_DPS", {0, 150}, false, line);
  // Lines are 60 high and step by 65, so there are 5 between them: the first is at y 80, the
  // second at 15. The place in slot_Options is the line's number.
  for (int i = 0; i < kItemOptionLines; ++i)
    info.slot_Options.emplace_back(
        &BuildSlotOption(o, "slot_Option_" + std::to_string(i), {0, 80.0f - 65 * i}, false, line));
  return info;
}

Info_Weapon_New& BuildInfoWeaponNew(eng::SceneObject& parent, eng::Vector2 position, float width) {
  eng::SceneObject& o = Box(parent, "Info_Weapon_New", {width, 820}, position);
  auto& info = o.AddComponent<Info_Weapon_New>();
  const float line = width - 60;
  info.slotWeapon = &BuildSlotEquipItem(o, "slotWeapon", {0, 310});
  info.newIcon = &HiddenBox(o, "newIcon", {80, 40}, {-90, 370});
  info.slot_Type = &BuildSlotOption(o, "slot_Type", {0, 180}, false, line);
  // This panel has a type line above the damage line, so its option lines start lower than in the
  // equipped panel, at y 45.
  info.slot_DPS = &BuildSlotOption(o, "slot_DPS", {0, 115}, false, line);
  for (int i = 0; i < kItemOptionLines; ++i)
    info.slot_Options.emplace_back(
        &BuildSlotOption(o, "slot_Option_" + std::to_string(i), {0, 45.0f - 65 * i}, false, line));
  return info;
}

UI_Weapon_Upgrade& BuildWeaponUpgrade(eng::SceneObject& parent) {
  // Hidden before its parts are set, so that it is created with them on first showing.
  eng::SceneObject& o = HiddenBox(parent, "UI_Weapon_Upgrade", {900, 1300});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& panel = o.AddComponent<UI_Weapon_Upgrade>();
  panel.slot_EquipItem = &BuildSlotEquipItem(o, "slot_EquipItem", {0, 520});
  // Pairs each field with its object's name. The order carries the layout: entries alternate
  // between now and next, and each two make a row, so a new value must be added as a pair.
  const std::pair<eng::Ref<eng::TextBase>*, const char*> now_next[] = {
      {&panel.text_Level_Now, "text_Level_Now"}, {&panel.text_Level_Next, "text_Level_Next"},
      {&panel.text_Price_Now, "text_Price_Now"}, {&panel.text_Price_Next, "text_Price_Next"},
      {&panel.text_DPS_Now, "text_DPS_Now"},     {&panel.text_DPS_Next, "text_DPS_Next"}};
  // An even i goes to the left column, an odd one to the right, and i / 2 is the row. Entry 3,
  // text_Price_Next, lands at x 240, y 320.
  for (size_t i = 0; i < std::size(now_next); ++i) {
    const float x = i % 2 == 0 ? -120.0f : 240.0f;
    const float y = 380.0f - 60 * static_cast<float>(i / 2);
    *now_next[i].first = &Label(o, now_next[i].second, "", {300, 50}, {x, y});
  }
  // The three lists grow together, so one index gives the name, the present value and the next
  // value of the same option line.
  for (int i = 0; i < kItemOptionLines; ++i) {
    const float y = 180.0f - 60 * i;
    const std::string row = std::to_string(i);
    panel.text_Option1_Name.emplace_back(&Label(o, "text_Option1_Name_" + row, "", {300, 50}, {-300, y}));
    panel.text_Option1_Now.emplace_back(&Label(o, "text_Option1_Now_" + row, "", {200, 50}, {-50, y}));
    panel.text_Option1_Next.emplace_back(&Label(o, "text_Option1_Next_" + row, "", {200, 50}, {250, y}));
  }
  panel.text_Cost_Gem = &Label(o, "text_Cost_Gem", "", {300, 50}, {-200, -240});
  panel.text_Cost_Dia = &Label(o, "text_Cost_Dia", "", {300, 50}, {200, -240});
  panel.text_Success_Rate = &Label(o, "text_Success_Rate", "", {300, 50}, {-200, -320});
  panel.text_Extra_Rate = &Label(o, "text_Extra_Rate", "", {300, 50}, {200, -320});
  panel.btnUpgrade = &MakeButton(o, "btnUpgrade", "강화", {320, 120}, {-180, -500});
  panel.btnCancle = &MakeButton(o, "btnCancle", "취소", {320, 120}, {180, -500});
  // Success and failure effects share one place and start hidden; they are made last, so they lie
  // over the popup's other parts.
  panel.effect_Success = &HiddenBox(o, "effect_Success", {600, 600}, {0, 300});
  panel.effect_Fail = &HiddenBox(o, "effect_Fail", {600, 600}, {0, 300});
  return panel;
}

UI_UnitAbility& BuildUnitAbility(eng::SceneObject& parent) {
  // Hidden before its parts are set, so that it is created with them on first showing.
  eng::SceneObject& o = HiddenBox(parent, "UI_UnitAbility", kModalSize);  // a sheet over the whole screen
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& panel = o.AddComponent<UI_UnitAbility>();
  // Line i belongs to entry i of kAbilityIds, so the order of that array is the order on screen,
  // from y 400 downwards in steps of 65.
  for (size_t i = 0; i < UI_UnitAbility::kAbilityIds.size(); ++i)
    panel.slots.emplace_back(&BuildSlotOption(o, "Slot_Option_" + std::to_string(i),
                                              {0, 400.0f - 65 * static_cast<float>(i)}, false));
  AddCloseButton(o, {0, -440});
  return panel;
}

Panel_WeaponEnhance& BuildWeaponEnhance(eng::SceneObject& parent) {
  // Hidden before its parts are set, so that it is created with them on first showing.
  eng::SceneObject& o = HiddenBox(parent, "Panel_WeaponEnhance", kModalSize);
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<Panel_WeaponEnhance>();
  // The tabs take their order from kEnhanceTabs, whose first entry is weapon type 1, so tab index
  // and weapon type differ by one.
  panel.tap_Controller = &BuildTabStrip(o, "tap_Controller", kEnhanceTabs, {220, 90}, {0, 650});
  panel.iconType = &Picture(o, "iconType", {160, 160}, {-330, 480});
  panel.iconType->SetRaycastTarget(false);
  panel.textLevel = &Label(o, "textLevel", "", {300, 60}, {-330, 370});
  panel.slot_Level = &BuildSlotOption(o, "slot_Level", {100, 500});
  // The level line's name does not depend on the weapon, so it is written once here; the damage
  // line gets no text at this point.
  if (panel.slot_Level->textName) panel.slot_Level->textName->SetText("레벨");
  panel.slot_Damage = &BuildSlotOption(o, "slot_Damage", {100, 430});
  eng::SceneObject& bar = Box(o, "sliderExp", {800, 40}, {0, 300});
  panel.sliderExp = &bar.AddComponent<eng::Slider>();
  panel.sliderExp->SetInteractable(false);
  // The second bar has the same place and size as sliderExp and, being made later, lies over it. A
  // change to the place or size of one must be made to the other.
  eng::SceneObject& preview = Box(o, "slider_effect", {800, 40}, {0, 300});
  panel.slider_effect = &preview.AddComponent<eng::Slider>();
  panel.slider_effect->SetInteractable(false);
  // Made after both bars and centred on them, so the numbers stay readable on top.
  panel.textExp = &Label(o, "textExp", "", {500, 50}, {0, 300});
  panel.textAddExp = &Label(o, "textAddExp", "", {300, 50}, {300, 250});
  // Grade j has a cell, a reward text and an amount text in one column, and the three lists share
  // the index j. Columns are 180 apart with j = 2 in the middle: j = 0 is at x -360 and j = 4 at
  // 360, so the row is centred for five grades.
  for (int j = 0; j < Panel_WeaponEnhance::kGradeCount; ++j) {
    const float x = (j - 2) * 180.0f;
    Slot_Unit& cell = BuildSlotUnit(o, "slot_Unit_" + std::to_string(j), {x, 60});
    panel.slot_Units.emplace_back(&cell);
    panel.texts_ExpRewardGrade.emplace_back(
        &Label(o, "text_ExpRewardGrade_" + std::to_string(j), "", {170, 40}, {x, -40}));
    panel.text_UnitAmounts.emplace_back(&Label(o, "text_UnitAmount_" + std::to_string(j), "0", {170, 50}, {x, -90}));
  }
  panel.btnAuto = &MakeButton(o, "btnAuto", "자동 선택", {220, 110}, {-360, -300});
  panel.btnAll = &MakeButton(o, "btnAll", "전체 선택", {220, 110}, {-120, -300});
  panel.btnReset = &MakeButton(o, "btnReset", "초기화", {220, 110}, {120, -300});
  panel.btnUpgrade = &MakeButton(o, "btnUpgrade", "강화", {220, 110}, {360, -300});
  panel.effcetLevelUp = &HiddenBox(o, "effcetLevelUp", {600, 600}, {0, 430});
  AddCloseButton(o, {0, -650});
  return panel;
}

void PlaceEquipmentPages(eng::SceneObject& screen_object, UI_Unit& screen) {
  Panel_WeaponEnhance& enhance = BuildWeaponEnhance(screen_object);
  screen.Panel_WeaponEnhance = &enhance;
  // The screen may have no enhancement button; the page is then still built and stored, but
  // nothing here opens it.
  if (screen.btnWeaponEnhance) OpenWith(*screen.btnWeaponEnhance, enhance.gameObject());
  // Unlike the enhancement page, the ability sheet is not stored in the screen: the button made
  // below is its only link here.
  UI_UnitAbility& ability = BuildUnitAbility(screen_object);
  // Right of the squad's positions, clear of every take-off button.
  OpenWith(MakeButton(screen_object, "btnUnitAbility", "능력치", {150, 100}, {455, 700}),
           ability.gameObject());
}

}  // namespace game::content
