// The supply item views: the item cell, the list, the info panel with its level-up popup and the
// equipped strip, with their option lines.
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/content/EquipmentContent.h"
#include "game/content/SupplyViewsContent.h"
#include "game/content/UiBuild.h"
#include "game/content/WidgetContent.h"

namespace game::content {

namespace {

constexpr eng::Vector2 kCellSize{160, 200};

// An effect line: name and value, no grade letter.
Slot_Option& OptionLine(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  return BuildSlotOption(parent, name, position, false);
}

// Returns the scene object rather than the image, because the cell keeps its stars and marks as
// objects to switch on and off.
eng::SceneObject& HiddenPicture(eng::SceneObject& parent, const std::string& name, eng::Vector2 size,
                                eng::Vector2 position = {}) {
  eng::Image& image = Picture(parent, name, size, position);
  // Some of these pictures are as large as the cell. With raycasts left on, a shown cover would
  // take the tap meant for the button underneath.
  image.SetRaycastTarget(false);
  image.gameObject().SetActive(false);
  return image.gameObject();
}

}  // namespace

// Children are drawn in the order they are made, so the order of the calls here is the layering:
// picture, texts and stars first, covers and marks last. The button sits on the cell's own object,
// and the pictures above it give up their raycasts so that a tap anywhere reaches it.
Slot_SupplyItem& BuildSlotSupplyItem(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, kCellSize, position);
  auto& slot = o.AddComponent<Slot_SupplyItem>();
  slot.colorBG = &o.AddComponent<eng::Image>();
  o.AddComponent<eng::Button>().SetTargetGraphic(slot.colorBG.Get());
  slot.Icon = &Picture(o, "Icon", {120, 120}, {0, 20});
  slot.Icon->SetRaycastTarget(false);
  slot.textInfo = &Label(o, "textInfo", "", {60, 40}, {-50, 75});
  slot.textInfo->SetRaycastTarget(false);
  // The centres run from -48 for star 0 to -48 + 24 * 4 = 48 for star 4. The row is centred and
  // the 24 wide stars touch without overlapping.
  for (int i = 0; i < 5; ++i) slot.stars.emplace_back(&HiddenPicture(o, "star_" + std::to_string(i), {24, 24}, {-48.0f + 24 * i, -50}));
  eng::SceneObject& bar = Box(o, "sliderAmount", {150, 24}, {0, -85});
  slot.sliderAmount = &bar.AddComponent<eng::Slider>();
  // The bar only displays an amount, so it must not react to a drag.
  slot.sliderAmount->SetInteractable(false);
  slot.textAmount = &Label(o, "textAmount", "", {150, 30}, {0, -85});
  slot.textAmount->SetRaycastTarget(false);
  // Made after the picture, stars and amount so that it covers them, and before the equipped mark
  // and the upgrade effect, which stay visible on top of it.
  slot.objectNotActive = &HiddenPicture(o, "objectNotActive", kCellSize);
  slot.objectEquiped = &HiddenPicture(o, "objectEquiped", {40, 40}, {55, 75});
  slot.UI_Effect_Upgrade = &HiddenPicture(o, "UI_Effect_Upgrade", kCellSize);
  return slot;
}

Inventory_SupplyItem& BuildSupplyInventory(eng::SceneObject& parent) {
  // The list is the content of a vertical scroll view, its parent (the guide quests hold it).
  eng::SceneObject& view = Box(parent, "scroll_SupplyItem", {1000, 1100}, {0, -350});
  auto& scroll = view.AddComponent<eng::ScrollView>();
  scroll.SetHorizontal(false);
  eng::SceneObject& o = Box(view, "Inventory_SupplyItem", {1000, 1100});
  scroll.SetContent(&eng::RectTransform::Of(o));
  auto& list = o.AddComponent<Inventory_SupplyItem>();
  eng::SceneObject& holder = Box(o, "Sample", kCellSize);
  // The holder is switched off instead of the cell, and before the cell exists. The sample
  // therefore stays hidden while its own active flag remains on.
  holder.SetActive(false);
  list.sample = &BuildSlotSupplyItem(holder, "Slot_SupplyItem");
  return list;
}

// The current item stands on the left and the next one on the right. The four option lines are
// stacked 70 apart, the current pair above the next pair.
UI_SupplyLevelUp& BuildSupplyLevelUp(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_SupplyLevelUp", {900, 900});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<UI_SupplyLevelUp>();
  panel.slot_Item = &BuildSlotSupplyItem(o, "slot_Item", {-200, 250});
  panel.slot_Item->ModeCombine = false;
  panel.slot_ItemNext = &BuildSlotSupplyItem(o, "slot_ItemNext", {200, 250});
  panel.slot_ItemNext->ModeCombine = false;
  panel.option_Equip = &OptionLine(o, "option_Equip", {0, 60});
  panel.option_Obtain = &OptionLine(o, "option_Obtain", {0, -10});
  panel.option_EquipNext = &OptionLine(o, "option_EquipNext", {0, -80});
  panel.option_ObtainNext = &OptionLine(o, "option_ObtainNext", {0, -150});
  panel.btnLevelUp = &MakeButton(o, "btnLevelUp", "레벨업", {300, 110}, {-170, -330});
  panel.btnLevelUpMax = &MakeButton(o, "btnLevelUpMax", "최대 레벨업", {300, 110}, {170, -330});
  o.SetActive(false);
  return panel;
}

// The amount row is symmetric about the number: the inner buttons at 220 and the outer ones at 370
// on either side. They are 130 wide, so a pitch of 150 leaves 20 between them.
UI_SupplyCombine& BuildSupplyCombine(eng::SceneObject& parent) {
  // Hidden before its parts are set, so that it is created with them on first showing.
  eng::SceneObject& o = Box(parent, "UI_SupplyCombine", {900, 900});
  o.SetActive(false);
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<UI_SupplyCombine>();
  panel.slot_Item = &BuildSlotSupplyItem(o, "slot_Item", {-200, 250});
  panel.slot_Item->ModeCombine = true;
  panel.slot_ItemNext = &BuildSlotSupplyItem(o, "slot_ItemNext", {200, 250});
  panel.slot_ItemNext->ModeCombine = true;
  panel.textCombineAmount = &Label(o, "textCombineAmount", "0", {200, 80}, {0, 0});
  panel.textMaxAmount = &Label(o, "textMaxAmount", "", {600, 60}, {0, 90});
  panel.btnMin = &MakeButton(o, "btnMin", "MIN", {130, 90}, {-370, 0});
  panel.btnSub = &MakeButton(o, "btnSub", "-", {130, 90}, {-220, 0});
  panel.btnAdd = &MakeButton(o, "btnAdd", "+", {130, 90}, {220, 0});
  panel.btnMax = &MakeButton(o, "btnMax", "MAX", {130, 90}, {370, 0});
  panel.btnCombine = &MakeButton(o, "btnCombine", "합성", {300, 110}, {-170, -330});
  panel.btnCombine_All = &MakeButton(o, "btnCombine_All", "모두 합성", {300, 110}, {170, -330});
  return panel;
}

UI_SupplyItem_Info& BuildSupplyInfo(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_SupplyItem_Info", {1000, 1200});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& info = o.AddComponent<UI_SupplyItem_Info>();
  info.textName = &Label(o, "textName", "", {600, 70}, {0, 500});
  info.slot = &BuildSlotSupplyItem(o, "slot", {0, 320});
  info.option_Equip = &OptionLine(o, "option_Equip", {0, 150});
  info.option_Obtain = &OptionLine(o, "option_Obtain", {0, 80});
  info.btn_Before = &MakeButton(o, "btn_Before", "<", {100, 100}, {-400, 320});
  info.btn_Next = &MakeButton(o, "btn_Next", ">", {100, 100}, {400, 320});
  // The empty label makes MakeButton skip its own "Text" child. The caption is added below as a
  // separate label, so the panel holds a pointer to it and can change the words.
  info.btn_Equip = &MakeButton(o, "btn_Equip", "", {280, 110}, {-300, -150});
  info.textEquip = &Label(info.btn_Equip->gameObject(), "textEquip", UI_SupplyItem_Info::kEquip, {280, 110});
  info.textEquip->SetRaycastTarget(false);
  info.btn_LevelUp = &MakeButton(o, "btn_LevelUp", "레벨업", {280, 110}, {0, -150});
  info.btn_Combine = &MakeButton(o, "btn_Combine", "합성", {280, 110}, {300, -150});
  // Both popups are children of the panel and are built last, so they cover its parts and
  // disappear with it. Each is already switched off itself, so showing the panel does not open
  // them.
  info.UI_SupplyLevelUp = &BuildSupplyLevelUp(o);
  info.UI_SupplyCombine = &BuildSupplyCombine(o);
  o.SetActive(false);
  return info;
}

// Cells, unequip buttons and locks are appended once per pass, so the same index in the three
// lists means the same position. Keep the three appends together when changing the loop.
UI_SupplyItem_Equiped& BuildSupplyEquiped(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_SupplyItem_Equiped", {1000, 400}, {0, 500});
  auto& strip = o.AddComponent<UI_SupplyItem_Equiped>();
  for (int i = 0; i < 5; ++i) {
    // x runs from -400 to 400 in steps of 200, which leaves 40 between cells 160 wide. At y 70 a
    // cell spans -30 to 170. The unequip button asks for a height of 50 but gets 88 from
    // MakeButton, so centred at -75 it ends at -31, just below the cell.
    const eng::Vector2 at{-400.0f + 200 * i, 70};
    Slot_SupplyItem& slot = BuildSlotSupplyItem(o, "slot_" + std::to_string(i), at);
    slot.ModeCombine = false;
    slot.gameObject().SetActive(false);
    strip.slots.emplace_back(&slot);
    // Under the cell and its lock, clear of both.
    strip.btnUnEquips.emplace_back(&MakeButton(o, "btnUnEquip_" + std::to_string(i), "해제", {160, 50}, {at.x, -75}));
    // Same size and place as the cell and made after it, so a visible lock covers the cell
    // completely and receives its taps.
    strip.btnLocks.emplace_back(&MakeButton(o, "btnLock_" + std::to_string(i), "잠김", kCellSize, at));
  }
  strip.option_Equip = &OptionLine(o, "option_Equip", {0, -130});
  strip.option_Obtain = &OptionLine(o, "option_Obtain", {0, -180});
  return strip;
}

// The info panel is built last so that it lies over the strip and the list. The returned pointers
// do not own anything; the objects belong to the scene under the panel.
SupplyViews BuildSupplyViews(eng::SceneObject& panel) {
  SupplyViews views{};
  views.equiped = &BuildSupplyEquiped(panel);
  views.inventory = &BuildSupplyInventory(panel);
  views.info = &BuildSupplyInfo(panel);
  return views;
}

// The views and the tab strip become children of the panel, beside the screen's own object, which
// holds just the three buttons. Switching that object off would therefore leave the views
// standing.
UI_SupplyItem& BuildSupplyScreen(eng::SceneObject& panel) {
  SupplyViews views = BuildSupplyViews(panel);
  // Hidden while its parts are set, so that it is created with them.
  eng::SceneObject& o = Box(panel, "UI_SupplyItem", {1000, 140}, {0, -700});  // above the town's menu bar
  o.SetActive(false);
  auto& screen = o.AddComponent<UI_SupplyItem>();
  // One tab per supply kind, in kind order, above the equipped strip.
  static constexpr const char* kKindTabs[] = {"전투용품", "생활용품", "소모품"};
  screen.tap_Controller = &BuildTabStrip(panel, "tap_Controller", kKindTabs, {260, 90}, {0, 820});
  screen.UI_SupplyItem_Equiped = views.equiped;
  screen.Inventory_SupplyItem = views.inventory;
  screen.UI_SupplyItem_Info = views.info;
  // Left of the town's weapon box button, which stands over the right end of this row.
  screen.btnAutoEquip = &MakeButton(o, "btnAutoEquip", "자동 장착", {260, 110}, {-390, 0});
  // Centres at -390, -120 and 150 are 270 apart, leaving 10 between buttons 260 wide. The row ends
  // at 150 + 130 = 280, and the space to its right must stay free.
  screen.btnLevelUpAll = &MakeButton(o, "btnLevelUpAll", "모두 레벨업", {260, 110}, {-120, 0});
  screen.btnCombineAll = &MakeButton(o, "btnCombineAll", "모두 합성", {260, 110}, {150, 0});
  // The info panel lies over the buttons.
  views.info->gameObject().transform().SetAsLastSibling();
  // Must come after the last field is set, since the screen may use its views and buttons as soon
  // as it is created.
  o.SetActive(true);
  return screen;
}

}  // namespace game::content
