// The weapon box screens.
#include "game/content/WeaponBoxContent.h"

#include "engine/ui/Slider.h"
#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/data/equipment/WeaponBoxData.h"

namespace game::content {

// Builds the popup's object under the parent while it is inactive, stores a pointer to each child
// in the panel's fields, and only then switches it on and off. The texts are created empty; only
// the button captions are set here. The returned panel is hidden, so a caller has to activate its
// object to show it.
Panel_Timer& BuildTimerPanel(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_Timer", {900, 800});
  o.SetActive(false);  // its creation binds the buttons: wait for the fields
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<Panel_Timer>();
  panel.textTime = &Label(o, "textTime", "", {800, 70}, {0, 300});
  panel.textAmountTimer = &Label(o, "textAmountTimer", "", {300, 60}, {0, 200});
  panel.textUseAmount = &Label(o, "textUseAmount", "", {200, 80}, {0, 80});
  panel.btnMinTimer = &MakeButton(o, "btnMinTimer", "1", {100, 80}, {-330, 80});
  panel.btnSubTimer = &MakeButton(o, "btnSubTimer", "-", {100, 80}, {-200, 80});
  panel.btnAddTimer = &MakeButton(o, "btnAddTimer", "+", {100, 80}, {200, 80});
  panel.btnMaxTimer = &MakeButton(o, "btnMaxTimer", "MAX", {100, 80}, {330, 80});
  panel.textTimeCanUse = &Label(o, "textTimeCanUse", "", {800, 60}, {0, -30});
  panel.btnUseTimer = &MakeButton(o, "btnUseTimer", "타이머 사용", {340, 120}, {-200, -250});
  panel.btnUseDia = &MakeButton(o, "btnUseDia", "즉시 완료", {340, 120}, {200, -250});
  // A child of the button, so its position is relative to the button and it moves and hides with
  // it.
  panel.textCostDia = &Label(panel.btnUseDia->gameObject(), "textCostDia", "", {320, 50}, {0, -40});
  // Labels lie over buttons and would take the tap meant for them, so they are left out of pointer
  // hits.
  for (eng::TextBase* text : {panel.textTime.Get(), panel.textAmountTimer.Get(), panel.textUseAmount.Get(),
                              panel.textTimeCanUse.Get(), panel.textCostDia.Get()})
    text->SetRaycastTarget(false);
  // Activation comes after the last field is set, because the creation reads them; the next call
  // hides the popup again.
  o.SetActive(true);
  o.SetActive(false);
  return panel;
}

namespace {

// A button whose first child is its mark (hidden).
eng::Button& MarkedButton(eng::SceneObject& parent, const std::string& name, const std::string& label,
                          eng::Vector2 size, eng::Vector2 position) {
  eng::Button& button = MakeButton(parent, name, label, size, position);
  eng::SceneObject& mark = Box(button.gameObject(), "mark", size);
  // MakeButton has already added the label as a child, so the mark has to be moved ahead of it.
  // This keeps it at child index 0 and draws it beneath the label.
  mark.transform().SetAsFirstSibling();
  // The mark is as large as the button, so as a pointer target it would cover the whole tap area.
  mark.AddComponent<eng::Image>().SetRaycastTarget(false);
  mark.SetActive(false);
  return button;
}

// The address of this constant also serves as the tag in the option panel's close callback key, so
// it has to remain an object with an address. Its value plays no part in that key.
constexpr int kRateSlots = 10;  // D to Z: every row has at least ten entries

// Unlike the option and timer panels, this one is left active, so it appears together with the
// level panel that contains it.
Panel_WeaponBoxRate& BuildWeaponBoxRate(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_WeaponBoxRate", {500, 800}, {260, -100});
  o.SetActive(false);
  auto& panel = o.AddComponent<Panel_WeaponBoxRate>();
  panel.textLevel = &Label(o, "textLevel", "", {240, 60}, {-120, 360});
  panel.textLevelNext = &Label(o, "textLevelNext", "", {240, 60}, {120, 360});
  // Rows run downward 65 units apart: slot 0 sits at y 290 and slot 9 at 290 - 585 = -295, inside
  // the panel's half height of 400. More slots need a smaller step or a taller panel.
  for (int g = 0; g < kRateSlots; ++g)
    panel.Slot_Rates.emplace_back(&BuildSlotRate(o, "Slot_Rate_" + std::to_string(g), {0, 290.0f - 65 * g}));
  for (eng::TextBase* text : {panel.textLevel.Get(), panel.textLevelNext.Get()}) text->SetRaycastTarget(false);
  o.SetActive(true);
  return panel;
}

Panel_WeaponBoxOption& BuildWeaponBoxOption(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_WeaponBoxOption", {900, 700});
  o.SetActive(false);
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<Panel_WeaponBoxOption>();
  // The caption is the index plus one, while btnOptions is indexed from 0. With five options the x
  // positions run from -340 to 340, centred, with 20 units between buttons 150 wide; another count
  // would shift the row off centre.
  for (int i = 0; i < WeaponBoxData::kOptionCount; ++i)
    panel.btnOptions.emplace_back(&MarkedButton(o, "btnOption_" + std::to_string(i), std::to_string(i + 1),
                                                {150, 100}, {-340.0f + 170 * i, 250}));
  panel.textLevel = &Label(o, "textLevel", "", {800, 60}, {0, 140});
  panel.textOptionName = &Label(o, "textOptionName", "", {800, 60}, {0, 60});
  panel.textOptionValue = &Label(o, "textOptionValue", "", {800, 60}, {0, -20});
  panel.btn_Upgrade = &MakeButton(o, "btn_Upgrade", "강화", {340, 120}, {0, -200});
  panel.textCost = &Label(panel.btn_Upgrade->gameObject(), "textCost", "", {320, 50}, {0, -40});
  panel.btn_Close = &MakeButton(o, "btn_Close", "X", {90, 90}, {400, 300});
  // The key is made of the panel and a tag, which gives the listener an identity. Naming the panel
  // as owner ties the listener to its lifetime, which matters because the lambda holds a plain
  // pointer to the panel's own object.
  panel.btn_Close->onClick.AddListener(eng::Action(eng::CallbackKey{&panel, &kRateSlots, 0},
                                                   [obj = &o] { obj->SetActive(false); },
                                                   eng::CallbackOwner::Of(&panel)));
  for (eng::TextBase* text : {panel.textLevel.Get(), panel.textOptionName.Get(), panel.textOptionValue.Get(),
                              panel.textCost.Get()})
    text->SetRaycastTarget(false);
  o.SetActive(true);
  o.SetActive(false);
  return panel;
}

}  // namespace

// Children are created in drawing order, later ones over earlier ones, so moving a block changes
// what covers what. The nested panels are built while this root is still inactive, and the whole
// panel is returned hidden.
Panel_WeaponBoxLevel& BuildWeaponBoxLevel(eng::SceneObject& parent) {
  // Its top edge stays under the row of worn items above it, whose level texts it would cut.
  eng::SceneObject& o = Box(parent, "Panel_WeaponBoxLevel", {1080, 1240});
  o.SetActive(false);  // its creation binds the buttons: wait for the fields
  // A dark sheet over the equipment overview it opens on, whose texts and buttons would show through.
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<Panel_WeaponBoxLevel>();
  // Five buttons 160 wide at a step of 180 span x -360 to 360 by their centres, leaving gaps of
  // 20.
  for (int i = 0; i < WeaponBoxData::kOptionCount; ++i)
    panel.btnOptions.emplace_back(&MarkedButton(o, "btnOption_" + std::to_string(i), std::to_string(i + 1),
                                                {160, 120}, {-360.0f + 180 * i, 520}));
  eng::SceneObject& bar = Picture(o, "sliderBoxEXP", {900, 40}, {0, 420}).gameObject();
  panel.sliderBoxEXP = &bar.AddComponent<eng::Slider>();
  // The slider only displays progress; without this a drag could move it.
  panel.sliderBoxEXP->SetInteractable(false);
  panel.textLevelUPTitle = &Label(o, "textLevelUPTitle", "장비상자 레벨업", {500, 60}, {-240, 340});
  panel.textCostLevelUP_Mode = &Label(o, "textCostLevelUP_Mode", "", {400, 60}, {-240, 270});
  // This box shares the row at y 160 with the two buttons below: it spans x -440 to -40,
  // btnLevelUP -490 to -190 and btnOpenTimer -170 to 130. Being created first, it lies beneath
  // them. It gets an image but no button component, and the field holds the object itself.
  eng::SceneObject& mode = Box(o, "btnMode", {400, 110}, {-240, 160});
  mode.AddComponent<eng::Image>();
  panel.btnMode = &mode;
  panel.btnLevelUP = &MakeButton(o, "btnLevelUP", "즉시 완료", {300, 110}, {-340, 160});
  panel.textCostLevelUP_Dia = &Label(panel.btnLevelUP->gameObject(), "textCostLevelUP_Dia", "", {280, 50}, {0, -35});
  panel.btnOpenTimer = &MakeButton(o, "btnOpenTimer", "타이머", {300, 110}, {-20, 160});
  panel.textCostLevelUP_Timer =
      &Label(panel.btnOpenTimer->gameObject(), "textCostLevelUP_Timer", "", {280, 50}, {0, -35});
  panel.textTime = &Label(o, "textTime", "", {500, 60}, {-240, 60});
  // Covers the full panel height, so it must not take pointer hits while it shows. The rate,
  // option and timer panels are created later and lie over it.
  eng::SceneObject& effect = Box(o, "effectLevelUp", {1000, 1240});
  effect.AddComponent<eng::Image>().SetRaycastTarget(false);
  effect.SetActive(false);
  panel.effectLevelUp = &effect;
  for (eng::TextBase* text : {panel.textLevelUPTitle.Get(), panel.textCostLevelUP_Mode.Get(),
                              panel.textCostLevelUP_Dia.Get(), panel.textCostLevelUP_Timer.Get(), panel.textTime.Get()})
    text->SetRaycastTarget(false);
  panel.Panel_WeaponBoxRate = &BuildWeaponBoxRate(o);
  // Last, so that they lie over the rest when open.
  panel.Panel_WeaponBoxOption = &BuildWeaponBoxOption(o);
  // Created after the option panel, so the timer lies on top if both are open.
  panel.Panel_Timer = &BuildTimerPanel(o);
  o.SetActive(true);
  o.SetActive(false);
  return panel;
}

void RegisterWeaponBoxTemplates(eng::World& world) {
  // The panel becomes a child of the root passed in, not a component on it, and the returned
  // reference is dropped. Users of the template have to look for the panel below the root.
  world.RegisterTemplate(kWeaponBoxLevelTemplate, [](eng::SceneObject& root) { BuildWeaponBoxLevel(root); });
}

namespace {

eng::Image& FillBar(eng::SceneObject& parent, eng::Vector2 size, eng::Vector2 position) {
  eng::Image& bar = Picture(parent, "imageFilled", size, position);
  bar.SetRaycastTarget(false);
  // Starts empty, so no progress shows before a real amount is written.
  bar.SetFillAmount(0);
  return bar;
}

}  // namespace

// Returned active, with UI_Weapon and boxAnimation not yet assigned. BuildWeaponBoxDetail sets
// both after this call, so the creation cannot rely on them.
Btn_NewEquip& BuildNewEquipButton(eng::SceneObject& parent, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, "Btn_NewEquip", {220, 220}, position);
  o.SetActive(false);  // its creation binds the tap: wait for the fields
  o.AddComponent<eng::Image>();
  // The tap button sits on the same object and is added before Btn_NewEquip, whose creation binds
  // it.
  o.AddComponent<eng::Button>();
  auto& button = o.AddComponent<Btn_NewEquip>();
  button.imageFilled = &FillBar(o, {200, 20}, {0, -95});
  button.textAmount = &Label(o, "textAmount", "", {200, 50}, {0, -60});
  button.textAmount->SetRaycastTarget(false);
  o.SetActive(true);
  return button;
}

Btn_OpenUI_WeaponBoxDetail& BuildWeaponBoxDetailButton(eng::SceneObject& parent, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, "Btn_OpenUI_WeaponBoxDetail", {200, 200}, position);
  auto& button = o.AddComponent<Btn_OpenUI_WeaponBoxDetail>();
  // The glow of a box ready to open: a warm frame behind the button, which it shows around.
  eng::SceneObject& effect = Box(o, "effectBox", {220, 220});
  // At 220 against the button's 200, the frame shows as a border of 10 units on each side. It is
  // not hidden here, unlike effectLevelUp.
  eng::Image& glow = effect.AddComponent<eng::Image>();
  glow.SetColor({1.0f, 0.78f, 0.2f, 0.9f});
  glow.SetRaycastTarget(false);
  button.effectBox = &effect;
  button.button = &MakeButton(o, "btn", "장비상자", {200, 200});
  // Bar and amount are siblings created after the button, so they draw over it and must let taps
  // through.
  button.imageFilled = &FillBar(o, {180, 20}, {0, -85});
  button.textAmount = &Label(o, "textAmount", "", {180, 50}, {0, -50});
  button.textAmount->SetRaycastTarget(false);
  return button;
}

Slot_ShopWeaponBox& BuildShopWeaponBoxSlot(eng::SceneObject& parent, const std::string& name, int32_t amount,
                                           eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, {480, 300}, position);
  o.SetActive(false);  // its creation binds the buy button: wait for the fields
  auto& slot = o.AddComponent<Slot_ShopWeaponBox>();
  // Set before activation, like the pointers, so the creation already sees the right amount.
  slot.Amount = amount;
  // No field keeps this label: its text is fixed at build time and does not follow a later change
  // of Amount.
  Label(o, "textName", "장비상자 x" + std::to_string(amount), {440, 60}, {0, 100}).SetRaycastTarget(false);
  // Assembled by hand because the slot needs a JBtnPressed; the image gives the pointer an area to
  // hit.
  eng::SceneObject& buy = Box(o, "btnBuy", {300, 120}, {0, -60});
  buy.AddComponent<eng::Image>();
  slot.btnBuy = &buy.AddComponent<JBtnPressed>();
  slot.textBuy = &Label(buy, "textBuy", "구매", {280, 50}, {0, 25});
  slot.textCost = &Label(buy, "textCost", "", {280, 50}, {0, -25});
  for (eng::TextBase* text : {slot.textBuy.Get(), slot.textCost.Get()}) text->SetRaycastTarget(false);
  o.SetActive(true);
  return slot;
}

// Slots 480 wide centred at -260 and 260 leave a gap of 40 in the middle.
eng::SceneObject& BuildWeaponBoxPage(eng::SceneObject& parent) {
  eng::SceneObject& page = Panel(parent, "Panel_WeaponBox");
  BuildShopWeaponBoxSlot(page, "Slot_ShopWeaponBox_1", 1, {-260, 400});
  BuildShopWeaponBoxSlot(page, "Slot_ShopWeaponBox_10", 10, {260, 400});
  return page;
}

}  // namespace game::content
