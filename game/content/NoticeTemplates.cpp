// The item slots and the notice screens that show them.
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "game/content/PresentationContent.h"
#include "game/content/UiBuild.h"
#include "game/ui/JInputUIClose.h"
#include "game/ui/UI_Notice_Item.h"
#include "game/ui/UI_Notice_Result.h"
#include "game/ui/widgets/JDisplay_Bundle.h"

namespace game::content {

namespace {

// The slot boxes, the roots of both slot templates and the step in RowX use this size. The icon,
// text and check mark offsets in the builders below are fixed numbers, so a new size does not move
// them.
constexpr eng::Vector2 kSlotSize{140, 140};

// Fills an object that already exists, so a template root and a freshly made child box get the
// same layout. Slot can be any component with the fields colorBG, Icon and textInfo; here it is
// JUI_SlotDisplay or Slot_Item.
template <class Slot>
Slot& SlotOn(eng::SceneObject& o) {
  auto& bg = o.AddComponent<eng::Image>();  // takes the tap; the slot adds its button when created
  auto& slot = o.AddComponent<Slot>();
  slot.colorBG = &bg;
  slot.Icon = &Picture(o, "Icon", {100, 100}, {0, 10});
  // The icon lies over the middle of the background, so it must let the tap through to the
  // background image.
  slot.Icon->SetRaycastTarget(false);
  slot.textInfo = &Label(o, "textInfo", "", {140, 40}, {0, -50});
  return slot;
}

// A row of slots of one size, centred.
float RowX(int index, int count) {
  // The step is 150: the slot width plus a gap of 10. With five slots, index 0 gives (0 - 2) * 150
  // = -300 and index 4 gives 300. Dividing by 2.0f keeps the half step of an even count: four
  // slots start at -1.5 * 150 = -225, where an integer division would put the row off centre.
  return (static_cast<float>(index) - (count - 1) / 2.0f) * (kSlotSize.x + 10);
}

// Extends the common layout from SlotOn, which runs first, so the shadow, highlight and check mark
// are created after the icon and the text.
Slot_Item& SlotItemOn(eng::SceneObject& o) {
  auto& slot = SlotOn<Slot_Item>(o);
  slot.effectShadow = &Box(o, "effectShadow", kSlotSize, {0, -6});
  eng::SceneObject& selected = Box(o, "effectSelected", kSlotSize);
  slot.effectSelected = &selected.AddComponent<eng::ParticleSystem>();
  selected.SetActive(false);
  eng::Image& check = Picture(o, "effectChecked", {60, 60}, {45, 45});
  check.SetRaycastTarget(false);
  // This field holds the scene object, while effectSelected holds the particle component; code
  // that shows or hides the highlight has to go through that component's object.
  slot.effectChecked = &check.gameObject();
  check.gameObject().SetActive(false);
  return slot;
}

void BuildSlotDisplayTemplate(eng::SceneObject& root) {
  // The root comes from outside and has no size yet, unlike the boxes of BuildSlotDisplay, which
  // are created with it.
  eng::RectTransform::Of(root).SetSizeDelta(kSlotSize);
  SlotOn<JUI_SlotDisplay>(root);
}
void BuildSlotItemTemplate(eng::SceneObject& root) {
  eng::RectTransform::Of(root).SetSizeDelta(kSlotSize);
  SlotItemOn(root);
}

void BuildNoticeItem(eng::SceneObject& root) {
  MakeCanvas(root, 950);
  auto& notice = root.AddComponent<UI_Notice_Item>();
  eng::SceneObject& strip = Box(root, "strip", {1080, 180}, {0, 500});
  constexpr int kSlots = static_cast<int>(UI_Notice_Item::kMaxCodes);
  for (int i = 0; i < kSlots; ++i) {
    // The position is scaled by the same 0.7 as the slot, so the row shrinks as a whole: the
    // centres lie 105 apart and the slots are 98 wide, which leaves a gap of 7.
    auto& slot = BuildSlotDisplay(strip, "slot_" + std::to_string(i), {RowX(i, kSlots) * 0.7f, 0});
    slot.gameObject().transform().SetLocalScale({0.7f, 0.7f, 1});
    slot.gameObject().SetActive(false);
    // Slots are added from left to right, so an index in the list is also the place in the row.
    notice.slotItems.emplace_back(&slot);
  }
  root.SetActive(false);
}

void BuildNoticeResult(eng::SceneObject& root) {
  MakeCanvas(root, 940);
  root.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.6f});
  auto& notice = root.AddComponent<UI_Notice_Result>();
  auto& close = root.AddComponent<JInputUIClose>();
  eng::SceneObject& frame = Box(root, "frame", {900, 500});
  frame.AddComponent<eng::Image>();
  constexpr int kSlots = 5;
  for (int i = 0; i < kSlots; ++i) {
    // Five full-size slots have centres from -300 to 300 and reach 370 to each side, inside the
    // 900 wide frame.
    auto& slot = BuildSlotItem(frame, "slot_" + std::to_string(i), {RowX(i, kSlots), 60});
    slot.gameObject().SetActive(false);
    notice.slot_Items.emplace_back(&slot);
  }
  auto& ok = MakeButton(frame, "btnClose", "확인", {300, 110}, {0, -160});
  // The button sits inside the frame, but it calls the close component on the root.
  ok.onClick.AddListener(eng::Bind<&JInputUIClose::Close>(&close));
  root.SetActive(false);
}

}  // namespace

JUI_SlotDisplay& BuildSlotDisplay(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  return SlotOn<JUI_SlotDisplay>(Box(parent, name, kSlotSize, position));
}

Slot_Item& BuildSlotItem(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  return SlotItemOn(Box(parent, name, kSlotSize, position));
}

UI_Notice_Check& BuildNoticeCheck(eng::SceneObject& parent) {
  eng::SceneObject& o = Panel(parent, "UI_Notice_Check");
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.6f});  // blocks touches behind it
  auto& check = o.AddComponent<UI_Notice_Check>();
  auto& close = o.AddComponent<JInputUIClose>();
  eng::SceneObject& frame = Box(o, "frame", {900, 800});
  frame.AddComponent<eng::Image>();
  check.textInfo = &Label(frame, "textInfo", "", {820, 260}, {0, 220});
  eng::SceneObject& grid = Box(frame, "trGrid", {820, 200}, {0, -20});
  check.trGrid = &grid;
  eng::SceneObject& bundleObject = Panel(grid, "DisplayBundle");
  auto& scroll = bundleObject.AddComponent<eng::ScrollView>();
  eng::SceneObject& viewport = Panel(bundleObject, "Viewport");
  eng::SceneObject& content = Box(viewport, "Content", {820, 160});
  scroll.SetViewport(&eng::RectTransform::Of(viewport));
  scroll.SetContent(&eng::RectTransform::Of(content));
  // The content is one row, so it scrolls sideways only.
  scroll.SetVertical(false);
  auto& bundle = bundleObject.AddComponent<JDisplay_Bundle>();
  // Not the same object as the notice's own trGrid: that one is the outer box in the frame, this
  // one is the scrolled content inside the bundle.
  bundle.trGrid = &content;
  bundleObject.SetActive(false);
  check.DisplayBundle = &bundle;
  auto& ok = MakeButton(frame, "btnCheck", "확인", {320, 120}, {0, -300});
  ok.onClick.AddListener(eng::Bind<&JInputUIClose::Close>(&close));
  o.SetActive(false);
  return check;
}

void RegisterNoticeTemplates(eng::World& world) {
  world.RegisterTemplate("Corvane/JUI_SlotDisplay", BuildSlotDisplayTemplate);
  world.RegisterTemplate("Corvane/Slot_Item", BuildSlotItemTemplate);
  world.RegisterTemplate("Corvane/UI_Notice_Item", BuildNoticeItem);
  world.RegisterTemplate("Corvane/UI_Notice_Result", BuildNoticeResult);
}

}  // namespace game::content
