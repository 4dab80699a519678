// The equipment screen on the main canvas, hidden until opened: the seven equip slots, the damage and
// ability lines, the equipment level bar, the box level with its marks, the worn item's detail, the
// automatic box panel and the floating change texts.
#include "engine/ui/Slider.h"
#include "game/content/EquipmentContent.h"
#include "game/content/SupplyViewsContent.h"
#include "game/content/UiBuild.h"
#include "game/content/WeaponBoxContent.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/BoxAnimation.h"

namespace game::content {

namespace {

// The guide quest that first starts the automatic box opening.
constexpr int32_t kAutoBoxQuest = 53;

UI_SlideTextAwayDisplay& BuildChangeText(eng::SceneObject& parent, const std::string& name, eng::Vector2 at) {
  eng::SceneObject& o = Box(parent, name, {300, 60}, at);
  auto& display = o.AddComponent<UI_SlideTextAwayDisplay>();
  display.parentRect = &eng::RectTransform::Of(o);
  display.text = &Label(o, "text", "", {300, 60});
  display.text->SetRaycastTarget(false);
  return display;
}

eng::SceneObject& HiddenBox(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 at) {
  eng::SceneObject& o = Box(parent, name, size, at);
  o.SetActive(false);
  return o;
}

}  // namespace

UI_Weapon& BuildNewWeaponScreen(eng::SceneObject& parent, UI_WeaponBox_Detail& detail) {
  // Hidden before its parts are set, so that it is created with them on first showing.
  eng::SceneObject& o = HiddenBox(parent, "ui_Weapon", {1080, 1500}, {0, -150});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& screen = o.AddComponent<UI_Weapon>();
  screen.weaponBox_Detail = &detail;
  screen.infoItem = detail.infoItem;
  // Side by side: each half of the screen's width.
  screen.infoEquiped = &BuildInfoWeaponEquiped(o, {-270, 150}, 530);
  screen.infoNew = &BuildInfoWeaponNew(o, {270, 150}, 530);
  auto& bounce = o.AddComponent<UI_Animation_CenterBounce>();
  bounce.target1 = &eng::RectTransform::Of(screen.infoEquiped->gameObject());
  bounce.target2 = &eng::RectTransform::Of(screen.infoNew->gameObject());
  screen.centerBounceAnimation = &bounce;
  screen.btn_Sell = &MakeButton(o, "btn_Sell", "판매", {300, 120}, {-270, -600});
  screen.btn_Equip = &MakeButton(o, "btn_Equip", "장착", {300, 120}, {270, -600});
  screen.btn_Upgrade = &MakeButton(o, "btn_Upgrade", "강화", {300, 120}, {0, -600});
  screen.btn_PauseAuto = &MakeButton(o, "btn_PauseAuto", "자동뽑기 중지", {400, 120}, {0, -600});
  UI_Weapon_Upgrade& upgrade = BuildWeaponUpgrade(o);
  upgrade.UI_Weapon = &screen;
  screen.UI_Weapon_Upgrade = &upgrade;
  return screen;
}

UI_WeaponBox_Detail& BuildWeaponBoxDetail(eng::SceneObject& canvas) {
  eng::SceneObject& o = Box(canvas, "UI_WeaponBox_Detail", {1080, 1920});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& screen = o.AddComponent<UI_WeaponBox_Detail>();
  for (int i = 0; i < 7; ++i)
    screen.slot_Equips.emplace_back(&BuildSlotEquipItem(
        o, "slot_Equip_" + std::to_string(i), {-390.0f + 130 * static_cast<float>(i), 700}));
  screen.text_DPS = &Label(o, "text_DPS", "0", {400, 70}, {0, 560});
  for (std::size_t i = 0; i < UI_WeaponBox_Detail::abilityCodes.size(); ++i) {
    Slot_Option& line = BuildSlotOption(o, "slot_Ability_" + std::to_string(i),
                                        {-260.0f + 520 * static_cast<float>(i % 2), 460.0f - 70 * (i / 2)}, false);
    line.gameObject().SetActive(false);
    screen.slot_Abilities.emplace_back(&line);
  }
  screen.textEquipLevel = &Label(o, "textEquipLevel", "", {400, 60}, {0, 80});
  eng::SceneObject& bar = Box(o, "sliderEquipLevel", {800, 30}, {0, 30});
  screen.sliderEquipLevel = &bar.AddComponent<eng::Slider>();
  screen.sliderEquipLevel->SetInteractable(false);
  screen.textSliderEquipLevel = &Label(bar, "textSliderEquipLevel", "", {800, 30});
  screen.valueChnageShow_DPS = &BuildChangeText(o, "valueChnageShow_DPS", {300, 560});
  screen.valueChnageShow_EXP = &BuildChangeText(o, "valueChnageShow_EXP", {300, 80});
  screen.textBoxLevel = &Label(o, "textBoxLevel", "1", {120, 60}, {-400, -100});
  screen.Btn_BoxLevel = &MakeButton(o, "Btn_BoxLevel", "상자 레벨", {240, 90}, {-400, -180});
  eng::Image& notice = Picture(screen.Btn_BoxLevel->gameObject(), "noticeBoxLevel", {30, 30}, {100, 35});
  notice.SetColor(eng::Color::Red());
  notice.SetRaycastTarget(false);
  notice.gameObject().SetActive(false);
  screen.noticeBoxLevel = &notice.gameObject();
  screen.Btn_AutoBox = &MakeButton(o, "Btn_AutoBox", "자동뽑기", {240, 90}, {400, -180});
  // Both open with their guide quests: the box level with the first box upgrade, the automatic
  // opening with its first start.
  TutorialLock(o, UI_WeaponBox_Detail::kBoxLevelQuest, {240, 90}, {-400, -180});
  TutorialLock(o, kAutoBoxQuest, {240, 90}, {400, -180});
  screen.Panel_Resource_TimeSkip = &HiddenBox(o, "Panel_Resource_TimeSkip", {400, 80}, {-300, 880});
  screen.Panel_Resource_Bolt = &Box(o, "Panel_Resource_Bolt", {400, 80}, {300, 880});
  screen.Btn_Close = &MakeButton(o, "Btn_Close", "닫기", {160, 90}, {440, 880});
  Info_Weapon_Equiped& info = BuildInfoWeaponEquiped(o, {0, -300});
  info.gameObject().SetActive(false);
  screen.infoItem = &info;
  Panel_AutoBox& autobox = BuildAutoBoxPanel(o);
  autobox.gameObject().SetActive(false);
  screen.Panel_AutoBox = &autobox;
  // The automatic box button shows the opener's panel, as the layout wires it.
  eng::SceneObject* autobox_object = &autobox.gameObject();
  screen.Btn_AutoBox->onClick.AddListener(eng::Action(
      eng::CallbackKey{autobox_object, screen.Btn_AutoBox.Get()},
      [autobox_object] { NumberFormat::SetActiveIfChanged(autobox_object, true); },
      eng::CallbackOwner::Of(&autobox)));
  UI_Weapon& weapon = BuildNewWeaponScreen(o, screen);
  screen.ui_Weapon = &weapon;
  // The box level panel shows in box level mode.
  Panel_WeaponBoxLevel& level = BuildWeaponBoxLevel(o);
  level.gameObject().SetActive(false);
  screen.Panel_WeaponBoxLevel = &level.gameObject();
  // The open button: opens the next box into the new weapon screen, or leads to the box shop.
  Btn_NewEquip& open = BuildNewEquipButton(o, {0, -820});
  open.UI_Weapon = &weapon;
  weapon.btn_NewEquip = &open;
  screen.Btn_WeaponBoxOpen = &open;
  // The box opening animation shakes and swells the open button; the automatic opener plays it too.
  auto& animation = o.AddComponent<BoxAnimation>();
  animation.shakeTarget = &eng::RectTransform::Of(open.gameObject());
  open.boxAnimation = &animation;
  autobox.boxAnimation = &animation;
  o.SetActive(false);
  return screen;
}

void PlaceWeaponBoxDetail(eng::SceneObject& canvas, UI_Manager& manager) {
  manager.UI_WeaponBox_Detail = &BuildWeaponBoxDetail(canvas);
}

}  // namespace game::content
