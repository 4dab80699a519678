// The mercenary screens: the unit cell, the grade-chance rows, the ability options panel, the
// combination and unit info panels, the unit list and the unit screen on the town's "unit" panel.
#include "game/content/UnitContent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/content/EquipmentContent.h"
#include "game/content/UiBuild.h"
#include "game/content/WidgetContent.h"
#include "game/data/units/UnitManager.h"
#include "game/ui/units/Panel_SelectSlot.h"
#include "game/ui/units/Panel_Unit_Equiped.h"

namespace game::content {

namespace {
// Builds the mercenary UI in code, without a layout asset. Each builder makes a box under the
// given parent, adds the component, creates the child widgets, stores them in the component's
// fields and returns the component, so those fields are set by the time a caller gets it.
// BuildUnitScreen sits at the top: it makes the info panel first, because both the list and the
// squad cells need a reference to it, and the slot chooser last, because sibling order decides
// what is drawn on top. BuildSlotUnit supplies the cells for the list, the info panel and the
// combination panel.
constexpr eng::Vector2 kCellSize{140, 140};
// Distance between cell centres, not the space between cells: 150 for a 140 cell leaves 10.
// BuildUnitList uses it both across a row and from row to row.
constexpr float kCellGap = 150;
}  // namespace

// The root's background is meant to receive every press on the cell, so the pictures and texts
// laid over it all turn raycasts off. A new child graphic that kept them on would swallow presses
// over its area.
Slot_Unit& BuildSlotUnit(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, kCellSize, position);
  auto& bg = o.AddComponent<eng::Image>();  // takes the tap; the slot adds its button when created
  auto& slot = o.AddComponent<Slot_Unit>();
  slot.colorBG = &bg;
  slot.Icon = &Picture(o, "Icon", {100, 100}, {0, 10});
  slot.Icon->SetRaycastTarget(false);
  slot.textInfo = &Label(o, "textInfo", "", {60, 40}, {-45, 50});
  slot.textInfo->SetRaycastTarget(false);
  slot.textAmount = &Label(o, "textAmount", "", {140, 36}, {0, -52});
  slot.textAmount->SetRaycastTarget(false);
  for (int i = 0; i < 3; ++i) {
    // The stars sit at x = 10, 36 and 62, which leaves 2 between pictures 24 wide.
    eng::Image& star = Picture(o, "star_" + std::to_string(i), {24, 24}, {10.0f + 26 * i, 52});
    star.SetRaycastTarget(false);
    star.gameObject().SetActive(false);
    slot.stars.emplace_back(&star.gameObject());
  }
  // Created after the icon, texts and stars, so the half-transparent black covers them all when it
  // is shown.
  eng::Image& grey = Picture(o, "imageNotActive", kCellSize);
  grey.SetColor({0, 0, 0, 0.5f});
  grey.SetRaycastTarget(false);
  grey.gameObject().SetActive(false);
  slot.imageNotActive = &grey.gameObject();
  eng::SceneObject& effect = Box(o, "effectLevelUp", kCellSize);
  effect.SetActive(false);
  slot.effectLevelUp = &effect;
  return slot;
}

GradeRatePackage& BuildGradeRatePackage(eng::SceneObject& parent, const std::string& name, int count,
                                        eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, {120.0f * count, 50}, position);
  auto& package = o.AddComponent<GradeRatePackage>();
  for (int g = 0; g < count; ++g) {
    // Subtracting (count - 1) / 2.0f centres the row. Five texts land at -240, -120, 0, 120 and
    // 240; four land at -180, -60, 60 and 180. The float divisor matters for even counts, where
    // integer division would push the row 60 to one side.
    auto& text =
        Label(o, "textRate_" + std::to_string(g), "", {110, 50}, {(g - (count - 1) / 2.0f) * 120, 0});
    text.SetRaycastTarget(false);
    package.textRates.emplace_back(&text);
  }
  return package;
}

Slot_Rate& BuildSlotRate(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, {600, 60}, position);
  auto& slot = o.AddComponent<Slot_Rate>();
  slot.textName = &Label(o, "textName", "", {80, 60}, {-250, 0});
  slot.textValue = &Label(o, "textValue", "", {160, 60}, {-100, 0});
  slot.textValue_Next = &Label(o, "textValue_Next", "", {160, 60}, {100, 0});
  // Only the first entry spells out std::tuple; the list's element type is deduced from it and the
  // second entry converts to it. Each entry carries the address of the field to fill, so the loop
  // can write through it.
  for (auto [field, label, x] :
       {std::tuple{&slot.icon_Up, "icon_Up", 240.0f}, {&slot.icon_Down, "icon_Down", 270.0f}}) {
    eng::Image& icon = Picture(o, label, {24, 24}, {x, 0});
    icon.gameObject().SetActive(false);
    *field = &icon.gameObject();
  }
  return slot;
}

Panel_CharacterOption& BuildCharacterOptionPanel(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_CharacterOption", {900, 1100});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.8f});
  auto& panel = o.AddComponent<Panel_CharacterOption>();
  panel.textLevel = &Label(o, "textLevel", "", {600, 60}, {0, 480});
  eng::SceneObject& bar = Box(o, "sliderLevel", {700, 30}, {0, 420});
  panel.sliderLevel = &bar.AddComponent<eng::Slider>();
  // The slider only displays progress, so the player must not be able to drag it.
  panel.sliderLevel->SetInteractable(false);
  panel.textSlider = &Label(o, "textSlider", "", {700, 40}, {0, 380});
  panel.gradeRate = &BuildGradeRatePackage(o, "gradeRate", 5, {0, 320});
  eng::SceneObject& lines = Box(o, "Options", {800, 560}, {0, 0});
  // The lines are centred at 220, 110, 0, -110 and -220. At 100 high they cover 270 down to -270,
  // just inside the 560-high box; a sixth line would fall outside it.
  for (int i = 0; i < 5; ++i) {
    eng::SceneObject& line =
        Box(lines, "Slot_CharacterOption_" + std::to_string(i), {800, 100}, {0, 220.0f - 110 * i});
    auto& slot = line.AddComponent<Slot_CharacterOption>();
    slot.btnSlot = &line.AddComponent<eng::Button>();
    line.AddComponent<eng::Image>();
    slot.textGrade = &Label(line, "textGrade", "", {100, 80}, {-330, 0});
    slot.textInfo = &Label(line, "textInfo", "", {600, 80}, {60, 0});
    // Unlike PanelLock, this cover is left active, so a line looks empty until something hides it.
    // It is created after the two texts and therefore dims them.
    eng::Image& empty = Picture(line, "PanelNull", {800, 100});
    empty.SetColor({0, 0, 0, 0.6f});
    empty.SetRaycastTarget(false);
    slot.PanelNull = &empty.gameObject();
    eng::Image& lock = Picture(line, "PanelLock", {60, 60}, {360, 0});
    lock.SetRaycastTarget(false);
    lock.gameObject().SetActive(false);
    slot.PanelLock = &lock.gameObject();
    // The casts give both texts the common type Graphic, which one braced list needs. With their
    // raycasts off, presses reach the line's own Image and so btnSlot.
    for (eng::Graphic* text :
         {static_cast<eng::Graphic*>(slot.textGrade.Get()), static_cast<eng::Graphic*>(slot.textInfo.Get())})
      text->SetRaycastTarget(false);
    panel.slot_Options.emplace_back(&slot);
  }
  panel.textCost_Soul = &Label(o, "textCost_Soul", "", {400, 50}, {-200, -380});
  panel.textCost_Dice = &Label(o, "textCost_Dice", "", {400, 50}, {200, -380});
  panel.btnChangeOption = &MakeButton(o, "btnChangeOption", "옵션 변경", {400, 120}, {0, -470});
  o.SetActive(false);
  return panel;
}

UI_UnitCombine& BuildUnitCombine(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_UnitCombine", {900, 420}, {0, -300});
  auto& panel = o.AddComponent<UI_UnitCombine>();
  for (int i = 0; i < UI_UnitCombine::kNeedAmount; ++i) {
    Slot_Unit& cell = BuildSlotUnit(o, "slot_UnitIngridient_" + std::to_string(i), {-380.0f + 130 * i, 80});
    // The ingredient cells are only 130 apart, so at the default 140 they would overlap by 10.
    // Shrinking them to 120 leaves a gap of 10.
    eng::RectTransform::Of(cell.gameObject()).SetSizeDelta({120, 120});
    panel.slot_UnitIngridient.emplace_back(&cell);
  }
  panel.slot_UnitNext = &BuildSlotUnit(o, "slot_UnitNext", {330, 80});
  // Has the same size and position as slot_UnitNext and comes after it, so it covers the result
  // cell exactly when shown. Move the two together.
  eng::Image& locked = Picture(o, "deco_locked", kCellSize, {330, 80});
  locked.SetRaycastTarget(false);
  locked.gameObject().SetActive(false);
  panel.deco_locked = &locked.gameObject();
  panel.textHaveAmount = &Label(o, "textHaveAmount", "", {400, 50}, {-200, -40});
  panel.textMaxAmount = &Label(o, "textMaxAmount", "", {400, 50}, {200, -40});
  panel.btnCombine = &MakeButton(o, "btnCombine", "승급", {300, 100}, {-170, -150});
  panel.btnCombine_All = &MakeButton(o, "btnCombine_All", "일괄 승급", {300, 100}, {170, -150});
  return panel;
}

UI_UnitInfo& BuildUnitInfo(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_UnitInfo", kModalSize);  // a sheet over the whole screen
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& info = o.AddComponent<UI_UnitInfo>();
  info.slot = &BuildSlotUnit(o, "slot", {0, 540});
  // Pairs each field's address with its object name. The loop fills the fields in this order from
  // the top, at y = 400, 340, 280, 220 and 160, so reordering the table reorders the screen.
  const std::pair<eng::Ref<eng::TextBase>*, const char*> values[] = {
      {&info.textDamage, "textDamage"},
      {&info.textAttackSpeed, "textAttackSpeed"},
      {&info.textFireCount, "textFireCount"},
      {&info.textExplodeRange, "textExplodeRange"},
      {&info.textCoolTime, "textCoolTime"}};
  float y = 400;
  for (auto [field, name] : values) {
    *field = &Label(o, name, "", {600, 50}, {100, y});
    y -= 60;
  }
  info.btnBeforeUnit = &MakeButton(o, "btnBeforeUnit", "<", {100, 100}, {-200, 540});
  info.btnNextUnit = &MakeButton(o, "btnNextUnit", ">", {100, 100}, {200, 540});
  info.btnEquip = &MakeButton(o, "btnEquip", UI_UnitInfo::kEquipText, {400, 120}, {0, -620});
  // The caption is looked up by the child name "Text" and dereferenced without a check, so a
  // button made by MakeButton must have a child of that name.
  info.textBtnEquip = info.btnEquip->gameObject().FindChild("Text")->GetComponent<eng::TextBase>();
  // Parented to the info sheet, so the combination panel appears and disappears with it.
  info.UI_UnitCombine = &BuildUnitCombine(o);
  o.SetActive(false);
  return info;
}

// The list's top edge is at -355 + 415 = 60, which is 10 under the row of buttons BuildUnitScreen
// places at y 120 with height 100. Changing either one's size or position means checking the
// other.
Panel_Unit_List& BuildUnitList(eng::SceneObject& parent, UI_UnitInfo& info) {
  // Between the menu bar and the row of buttons above it, so that no row scrolls under either.
  eng::SceneObject& o = Box(parent, "Panel_Unit_List", {1000, 830}, {0, -355});
  auto& list = o.AddComponent<Panel_Unit_List>();
  // Each grade takes 80 for its header and 150 per weapon type. With four types that is 680, and
  // five grades make up the 3400.
  eng::SceneObject& content = Box(o, "Content", {1000, 3400});
  list.contentSizeFitter = &content.AddComponent<eng::ContentSizeFitter>();
  // The list scrolls up and down inside its own rect; the guide quests move it to reach a row.
  auto& scroll = o.AddComponent<eng::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetContent(&eng::RectTransform::Of(content));
  list.UI_UnitInfo = &info;
  struct Grade {
    const char* letter;
    eng::Ref<eng::TextBase>* header;
    std::vector<eng::Ref<Bundle_Slot_Unit>>* rows;
  };
  // The array order is the order on screen, from the top down. The pointers lead into the list's
  // own fields, so the loop below fills them directly.
  const Grade grades[] = {{"S", &list.textGrade_S, &list.bundleGrade_S},
                          {"A", &list.textGrade_A, &list.bundleGrade_A},
                          {"B", &list.textGrade_B, &list.bundleGrade_B},
                          {"C", &list.textGrade_C, &list.bundleGrade_C},
                          {"D", &list.textGrade_D, &list.bundleGrade_D}};
  float y = 1600;
  for (const Grade& grade : grades) {
    *grade.header =
        &Label(content, std::string("textGrade_") + grade.letter, grade.letter, {900, 60}, {0, y});
    y -= 80;
    for (std::size_t i = 0; i < UnitManager::UnitWeaponTypes.size(); ++i) {
      eng::SceneObject& row =
          Box(content, std::string("bundleGrade_") + grade.letter + "_" + std::to_string(i),
              {1000, kCellSize.y}, {0, y});
      auto& bundle = row.AddComponent<Bundle_Slot_Unit>();
      // One cell per level. The 1.5 centres exactly four cells, at x = -225, -75, 75 and 225;
      // another LevelCount would need another offset.
      for (int j = 0; j < UnitItem::LevelCount; ++j)
        bundle.Slots.emplace_back(
            &BuildSlotUnit(row, "Slot_Unit_" + std::to_string(j), {(j - 1.5f) * kCellGap, 0}));
      grade.rows->emplace_back(&bundle);
      y -= kCellGap;
    }
  }
  return list;
}

// Shared by the squad grid and the guidance frame, so that the frame stays over the grid when the
// grid moves.
constexpr float kEquipedGridY = 525;

UI_Unit& BuildUnitScreen(eng::SceneObject& parent) {
  eng::SceneObject& o = Panel(parent, "UI_Unit");
  auto& screen = o.AddComponent<UI_Unit>();
  UI_UnitInfo& info = BuildUnitInfo(o);
  screen.Panel_Unit_List = &BuildUnitList(o, info);
  // The grid's top row stays under the strip the quest panel takes while a town panel is open.
  Panel_Unit_Equiped& cells = BuildEquipedUnits(o, {0, kEquipedGridY});
  screen.Panel_Unit_Equiped = &cells;
  cells.UI_CharacterInfo = &info;
  screen.btnAutoEquip = &MakeButton(o, "btnAutoEquip", "자동 장착", {260, 100}, {-350, 120});
  screen.btnCombineAll = &MakeButton(o, "btnCombineAll", "일괄 승급", {260, 100}, {-70, 120});
  screen.btnWeaponEnhance = &MakeButton(o, "btnWeaponEnhance", "무기 강화", {260, 100}, {350, 120});
  eng::SceneObject& tuto = Box(o, "Panel_TutoSwitch", {600, 300}, {0, kEquipedGridY});
  // The frame the swap guidance points at: a clear look for the box's hole, never taking a press.
  auto& frame = tuto.AddComponent<eng::Image>();
  frame.SetColor({1, 1, 1, 0});
  frame.SetRaycastTarget(false);
  tuto.SetActive(false);
  screen.Panel_TutoSwitch = &tuto;
  cells.Panel_CharacterOption = &BuildCharacterOptionPanel(o);
  PlaceEquipmentPages(o, screen);
  // Drawn over the rest: the info panel, then the slot chooser it hands over to.
  info.gameObject().transform().SetAsLastSibling();
  // Has to follow the SetAsLastSibling call above: the chooser is added after the info panel and
  // so is drawn over it. In the opposite order the info panel would cover the chooser.
  info.Panel_SelectSlot = &BuildSelectSlot(o, cells);
  return screen;
}

}  // namespace game::content
