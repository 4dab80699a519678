// The automatic box opener's panel.
#include "game/content/SupplyViewsContent.h"
#include "game/content/UiBuild.h"
#include "game/data/equipment/GradeInfo.h"

namespace game::content {

// Builds the automatic box panel as a tree of scene objects and stores a reference to each part in
// the component that uses it. BuildAutoBoxPanel drives the rest: it makes the start button, the
// grade slot, the option and amount slots through BuildSlotAutoOption, and last the grade list.
// Every option slot has one layout, a button at the bottom with an effect, a label and a lock over
// it, all closed to raycasts so that presses reach the button. The panel itself is reached through
// the template that RegisterAutoBoxTemplate sets up.
Slot_AutoOption& BuildSlotAutoOption(eng::SceneObject& parent, const std::string& name, const std::string& label,
                                     eng::Vector2 position, eng::Vector2 size) {
  // The button, its marks and its label fill the slot.
  eng::SceneObject& o = Box(parent, name, size, position);
  auto& slot = o.AddComponent<Slot_AutoOption>();
  slot.btn = &MakeButton(o, "btn", "", size);
  eng::SceneObject& effect = Box(o, "effectAcitve", size);
  effect.AddComponent<eng::Image>().SetRaycastTarget(false);
  effect.SetActive(false);
  slot.effectAcitve = &effect;
  slot.textOption = &Label(o, "textOption", label, size);
  slot.textOption->SetRaycastTarget(false);
  eng::SceneObject& lock = Box(o, "objectLock", size);
  lock.AddComponent<eng::Image>().SetRaycastTarget(false);
  lock.SetActive(false);
  slot.objectLock = &lock;
  return slot;
}

namespace {

Panel_SelectGrade& BuildSelectGrade(eng::SceneObject& parent) {
  // One row fewer than there are grades; the panel's height and the rows' places both follow from
  // this count.
  const int count = GradeInfo::kGradeCount - 1;  // C to Z
  eng::SceneObject& o = Box(parent, "Panel_SelectGrade", {420, 70.0f * count});
  auto& list = o.AddComponent<Panel_SelectGrade>();
  list.rectPanel = &eng::RectTransform::Of(o);
  for (int j = 0; j < count; ++j) {
    // Rows are 70 apart and centred on the panel. With a count of 7, row 0 sits at y 210 and row 6
    // at -210, and the 64-high buttons leave gaps of 6.
    eng::Button& button = MakeButton(o, "btn_Grade_" + std::to_string(j), "", {400, 64},
                                     {0, 35.0f * (count - 1) - 70.0f * j});
    list.btn_Grades.emplace_back(&button);
    eng::StyledText& text = Label(button.gameObject(), "text_Grade", "", {400, 64});
    text.SetRaycastTarget(false);
    list.text_Grades.emplace_back(&text);
  }
  // The list starts closed, with its button and text lists already filled in the same row order.
  o.SetActive(false);
  return list;
}

Slot_AutoGrade& BuildSlotAutoGrade(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "slot_Grade", {420, 90}, {-250, 400});
  auto& slot = o.AddComponent<Slot_AutoGrade>();
  slot.btnSlot = &MakeButton(o, "btnSlot", "", {420, 90});
  slot.textGrade = &Label(o, "textGrade", "", {420, 90});
  slot.textGrade->SetRaycastTarget(false);
  return slot;
}

}  // namespace

Panel_AutoBox& BuildAutoBoxPanel(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_AutoBox", kModalSize);  // a sheet over the whole screen
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& panel = o.AddComponent<Panel_AutoBox>();
  panel.btnStart = &MakeButton(o, "btnStart", "자동뽑기 시작", {400, 120}, {0, -520});
  panel.slot_Grade = &BuildSlotAutoGrade(o);
  for (std::size_t i = 0; i < Panel_AutoBox::weaponOptionKinds.size(); ++i)
    panel.slot_WeaponOptions.emplace_back(&BuildSlotAutoOption(
        o, "slot_WeaponOption_" + std::to_string(i), "", {-160.0f + 320 * static_cast<float>(i), 280}));
  panel.slot_OptionAll = &BuildSlotAutoOption(o, "slot_OptionAll", "모든 옵션", {250, 400});
  // Two columns, filled row by row: i % 2 picks the column and i / 2, an integer division, the
  // row. Option 3 lands at x 160, y 90.
  for (std::size_t i = 0; i < Panel_AutoBox::optionKinds.size(); ++i)
    panel.slot_Options.emplace_back(&BuildSlotAutoOption(
        o, "slot_Option_" + std::to_string(i), "",
        {-160.0f + 320 * static_cast<float>(i % 2), 180.0f - 90 * static_cast<float>(i / 2)}));
  // Index i stands for an amount of i + 1, so slot 0 reads "1". The slots start at x -400 and step
  // by 200, which leaves 20 between their 180-wide boxes.
  for (int i = 0; i < Panel_AutoBox::kMaxOpenAmount; ++i) {
    Slot_AutoOption& amount =
        BuildSlotAutoOption(o, "slot_OpenAmount_" + std::to_string(i), std::to_string(i + 1),
                            {-400.0f + 200 * i, -360}, {180, 80});
    panel.slot_OpenAmount.emplace_back(&amount);
  }
  // Last, so that it lies over the rest when open.
  panel.Panel_SelectGrade = &BuildSelectGrade(o);
  return panel;
}

void RegisterAutoBoxTemplate(eng::World& world) {
  world.RegisterTemplate(kAutoBoxTemplate, [](eng::SceneObject& root) { BuildAutoBoxPanel(root); });
}

}  // namespace game::content
