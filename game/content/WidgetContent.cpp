// The framework widgets' layouts and their places on the town's feature panels.
#include "game/content/WidgetContent.h"

#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/ui/animations/UI_Animation_ScaleGrow.h"
#include "game/ui/town/UI_Town.h"
#include "game/ui/units/Panel_SelectSlot.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/Slot_EquipedUnit.h"
#include "game/ui/widgets/JTap_Controller.h"
#include "game/ui/widgets/UI_SlotHoldItem.h"

namespace game::content {

namespace {

constexpr eng::Vector2 kCellSize{220, 220};
constexpr float kCellGap = 20;

// The shop's pages: the store offers, weapon boxes, unit boxes, supply boxes (other screens open the
// shop on a tab by its index).
constexpr const char* kShopTabs[] = {"상점", "장비", "용병", "보급품"};

Slot_EquipedUnit& BuildEquipedUnitCell(eng::SceneObject& parent, int index, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, "Slot_EquipedUnit" + std::to_string(index), kCellSize, position);
  o.AddComponent<eng::Image>();  // takes the taps and drags of the position
  auto& slot = o.AddComponent<Slot_EquipedUnit>();
  // The unit cell draws only: the position handles the pointer.
  Slot_Unit& cell = BuildSlotUnit(o, "slot");
  for (eng::Graphic* g : cell.gameObject().GetComponentsInChildren<eng::Graphic>(true)) g->SetRaycastTarget(false);
  slot.slot = &cell;
  slot.textLevel = &Label(o, "textLevel", "", {200, 40}, {0, -90});
  slot.textLevel->SetRaycastTarget(false);
  eng::Image& lock = Picture(o, "lockIcon", {60, 60}, {-70, 80});
  lock.SetRaycastTarget(false);
  slot.lockIcon = &lock.gameObject();
  slot.btnUnLock = &MakeButton(o, "btnUnLock", "잠금 해제", kCellSize);
  // Its label across the middle of the cell, clear of the unequip button in the corner.
  slot.btnUnLock->gameObject().FindChild("Text")->GetComponent<eng::TextBase>()->SetAlignment(
      {eng::HorizontalAlignment::Center, eng::VerticalAlignment::Middle});
  slot.btnUnLock->gameObject().SetActive(false);
  slot.btnUnEquip = &MakeButton(o, "btnUnEquip", "해제", {80, 50}, {66, 66});
  if (index == 0) slot.btnUnEquip->gameObject().SetActive(false);
  // Guide step 62 frees the positions for taps and drags.
  slot.RaycastLock = true;
  return slot;
}

eng::SceneObject* TownPanel(UI_Town& town, const std::string& name) {
  for (const auto& panel : town.panelMenus)
    if (panel && panel->name() == name) return panel.Get();
  return nullptr;
}

}  // namespace

JTap_Controller& BuildTabStrip(eng::SceneObject& parent, const std::string& name,
                               std::span<const char* const> labels, eng::Vector2 tab_size,
                               eng::Vector2 position) {
  const auto count = static_cast<float>(labels.size());
  eng::SceneObject& strip = Box(parent, name, {tab_size.x * count, tab_size.y}, position);
  float x = -(count - 1) / 2 * tab_size.x;
  for (size_t i = 0; i < labels.size(); ++i, x += tab_size.x)
    MakeButton(strip, "Tab" + std::to_string(i), labels[i], tab_size, {x, 0})
        .gameObject()
        .AddComponent<JTap>();
  return strip.AddComponent<JTap_Controller>();
}

UI_SlotHoldItem& BuildHoldItemSlot(eng::SceneObject& parent, eng::Vector2 position) {
  constexpr eng::Vector2 kSize{160, 160};
  eng::SceneObject& o = Box(parent, "UI_SlotHoldItem", kSize, position);
  auto& slot = o.AddComponent<UI_SlotHoldItem>();
  eng::Image& background = Picture(o, "iconHoldBG", kSize);
  background.SetRaycastTarget(false);
  background.gameObject().SetActive(false);
  slot.iconHoldBG = &background;
  slot.iconItemHold = &Picture(background.gameObject(), "iconItemHold", {120, 120});
  slot.iconItemHold->SetRaycastTarget(false);
  auto& grow = o.AddComponent<UI_Animation_ScaleGrow>();
  grow.targetRects = {&eng::RectTransform::Of(o)};
  slot.ani_Scalgrow = &grow;
  return slot;
}

Panel_Unit_Equiped& BuildEquipedUnits(eng::SceneObject& parent, eng::Vector2 position) {
  constexpr float kPitch = kCellSize.x + kCellGap;
  eng::SceneObject& o = Box(parent, "Panel_Unit_Equiped", {3 * kPitch, 3 * kPitch}, position);
  auto& cells = o.AddComponent<Panel_Unit_Equiped>();
  for (int i = 0; i < kEquipedUnitCells; ++i) {
    const eng::Vector2 at{static_cast<float>(i % 3 - 1) * kPitch, static_cast<float>(1 - i / 3) * kPitch};
    cells.slots.push_back(&BuildEquipedUnitCell(o, i, at));
  }
  return cells;
}

Panel_SelectSlot& BuildSelectSlot(eng::SceneObject& parent, Panel_Unit_Equiped& cells) {
  eng::SceneObject& o = Panel(parent, "Panel_SelectSlot");
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.3f});  // takes the taps meant for the cells
  o.SetActive(false);
  auto& panel = o.AddComponent<Panel_SelectSlot>();
  panel.Panel_Unit_Equiped = &cells;
  return panel;
}

void BuildTownWidgets(UI_Town& town) {
  if (eng::SceneObject* shop = TownPanel(town, "Panel_shop")) {
    BuildTabStrip(*shop, "tap", kShopTabs, {250, 110}, {0, 700});
    BuildHoldItemSlot(*shop, {0, 450});
  }
}

}  // namespace game::content
