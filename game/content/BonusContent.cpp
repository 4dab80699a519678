// The supply plane, the bonus box, the automatic bonus store, the advertisement buffs and the
// one-time advertisement offer.
#include "game/content/BonusContent.h"

#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Slider.h"
#include "game/content/ModeScreensContent.h"
#include "game/content/PresentationContent.h"
#include "game/content/UiBuild.h"
#include "game/mine/BonusController.h"
#include "game/mine/FollowCam.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_BonusBox.h"
#include "game/ui/modes/UI_Rewards_AutoBonus.h"
#include "game/ui/shop/AdsBuffController.h"
#include "game/ui/shop/Panel_InfoAdsBuff.h"
#include "game/ui/shop/Slot_AdsBuff.h"
#include "game/ui/shop/UI_FirstAds.h"
#include "game/ui/town/Btn_Menu.h"

namespace game::content {

namespace {

// Builds the supply plane under the follow camera and the bonus and advertisement screens on a
// canvas, and fills in the fields of the components that run them. BuildBonusScreens is the entry
// for the canvas: the bonus box comes first and brings the automatic bonus store and its menu
// button with it, then the buff row with its detail panel, then the one-time offer. The menu
// button and the buff row hang on the town screen, so the manager's UI_Town_Controller has to be
// set beforehand or both are left out. Pictures and labels are closed to raycasts so that they do
// not take presses meant for buttons.
void NoRaycast(std::initializer_list<eng::Graphic*> graphics) {
  for (eng::Graphic* g : graphics) g->SetRaycastTarget(false);
}

// A button with an item icon and its amount text on it.
struct RewardButton {
  // Plain pointers into the scene, used only to carry the three parts from MakeRewardButton to the
  // fields of the bonus box; the struct owns nothing.
  eng::Button* button;
  eng::Image* icon;
  eng::TextBase* text;
};
RewardButton MakeRewardButton(eng::SceneObject& parent, const std::string& name, const std::string& label,
                              eng::Vector2 position) {
  eng::Button& button = MakeButton(parent, name, label, {320, 200}, position);
  // Icon and amount are children of the button, so they move and hide with it, and with raycasts
  // off a press on either still lands on the button.
  eng::Image& icon = Picture(button.gameObject(), "image", {90, 90}, {0, 40});
  eng::TextBase& text = Label(button.gameObject(), "text", "", {300, 60}, {0, -30});
  NoRaycast({&icon, &text});
  return {&button, &icon, &text};
}

UI_Rewards_AutoBonus& BuildAutoBonusStore(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Rewards_AutoBonus", {900, 800});
  // Window returns the inner frame. The component goes on the frame's parent, and that is the
  // object to show or hide, since hiding the frame alone would leave the rest of the window up.
  eng::SceneObject& o = *frame.parent();
  // Hidden before the component is added, so that it is created on first showing, when its fields
  // are already set.
  o.SetActive(false);
  auto& store = o.AddComponent<UI_Rewards_AutoBonus>();
  store.animOut.push_back(FadeIn(frame));
  NoRaycast({&Label(frame, "textTitle", "자동 보급선 보상", {800, 90}, {0, 300})});
  for (int i = 0; i < 3; ++i) {
    // The cells sit at x -240, 0 and 240 and start hidden; the list keeps them from left to right.
    Slot_Item& slot = BuildSlotItem(frame, "slot_Item" + std::to_string(i), {(i - 1) * 240.0f, 60});
    slot.gameObject().SetActive(false);
    store.slot_Items.push_back(&slot);
  }
  store.btnReward = &MakeButton(frame, "btnReward", "받기", {300, 120}, {0, -280});
  return store;
}

// The store's menu button on the town screen: it opens the store over the town's sub area.
void BuildAutoBonusMenu(UI_Manager& manager, UI_Rewards_AutoBonus& store) {
  // Without a town screen the store is still built, but it has no menu button and its Btn_Menu
  // field stays unset.
  if (!manager.UI_Town_Controller) return;
  eng::SceneObject& o =
      Box(manager.UI_Town_Controller->gameObject(), "Btn_Menu_AutoBonus", {150, 150}, {440, 400});
  auto& menu = o.AddComponent<Btn_Menu>();
  menu.openObject = &store.gameObject();
  menu.button = &MakeButton(o, "button", "보급", {150, 150});
  // The button starts hidden, and the store keeps the whole object rather than the button
  // component, so one switch shows or hides all of it.
  o.SetActive(false);
  store.Btn_Menu = &o;
}

Slot_AdsBuff& BuildBuffSlot(eng::SceneObject& row, int index) {
  constexpr eng::Vector2 kSize{120, 120};
  // Index 1 is the middle of the row: the three slots stand at x -140, 0 and 140, with 20 between
  // their 120-wide boxes.
  eng::SceneObject& o = Box(row, "Slot_AdsBuff" + std::to_string(index), kSize, {(index - 1) * 140.0f, 0});
  auto& slot = o.AddComponent<Slot_AdsBuff>();
  slot.btn = &MakeButton(o, "btn", "", kSize);
  slot.iconBuff = &Picture(o, "iconBuff", {90, 90});
  // The buffs by slot: move speed, coins, attack (their definitions' order).
  static constexpr const char* kIcons[] = {"속도", "코인", "공격"};
  // The index picks the icon, so the order of kIcons must follow the order of the slots. An index
  // outside the table leaves the picture without a sprite instead of reading past the end.
  if (index >= 0 && index < static_cast<int>(std::size(kIcons)))
    slot.iconBuff->SetSprite(Icon(kIcons[index]));
  // Made after the icon, so the radial fill lies over it; it starts at 0, which shows nothing.
  eng::Image& progress = Picture(o, "iconProgress", kSize);
  progress.SetType(eng::ImageType::Filled);
  progress.SetFillMethod(eng::FillMethod::Radial360);
  progress.SetFillAmount(0);
  slot.iconProgress = &progress;
  slot.textEfficient = &Label(o, "textEfficient", "", {120, 40}, {0, -45});
  eng::SceneObject& effect = Panel(o, "effectLevelUP");
  effect.SetActive(false);
  slot.effectLevelUP = &effect;
  NoRaycast({slot.iconBuff.Get(), &progress, slot.textEfficient.Get()});
  return slot;
}

Panel_InfoAdsBuff& BuildBuffInfo(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "Panel_InfoAdsBuff", {800, 700});
  eng::SceneObject& o = *frame.parent();
  o.SetActive(false);
  auto& panel = o.AddComponent<Panel_InfoAdsBuff>();
  panel.iconBuff = &Picture(frame, "iconBuff", {140, 140}, {0, 230});
  panel.textName = &Label(frame, "textName", "", {700, 70}, {0, 110});
  panel.textInfo = &Label(frame, "textInfo", "", {700, 70}, {0, 30});
  eng::SceneObject& bar = Box(frame, "slider", {600, 40}, {0, -60});
  panel.slider = &bar.AddComponent<eng::Slider>();
  // The slider only displays a value; the player cannot drag it.
  panel.slider->SetInteractable(false);
  panel.textTime = &Label(frame, "textTime", "", {400, 60}, {0, -120});
  panel.btnAds = &MakeButton(frame, "btnAds", "광고 보고 2시간", {360, 120}, {0, -250});
  NoRaycast({panel.iconBuff.Get(), panel.textName.Get(), panel.textInfo.Get(), panel.textTime.Get()});
  // The panel has no field for this button, so its press is wired here, straight to Hide.
  MakeButton(frame, "btnClose", "닫기", {160, 90}, {300, 290})
      .onClick.AddListener(eng::Bind<&Panel_InfoAdsBuff::Hide>(&panel));
  return panel;
}

}  // namespace

// Looks the layer up by name first and falls back to the fixed number only when the name is
// unknown. The fallback also names the layer, so later calls find it and return the same number.
int BonusLayer(eng::World& world) {
  eng::PhysicsLayers& layers = eng::PhysicsSystem::Of(world).layers();
  int layer = layers.NameToLayer(kBonusLayerName);
  if (layer < 0) {
    layer = kBonusLayer;
    layers.SetName(layer, kBonusLayerName);
  }
  return layer;
}

BonusController& BuildSupplyPlane(eng::World& w, FollowCam& camera) {
  eng::SceneObject& root = w.CreateObject("BonusRoot", &camera.gameObject());
  // The holder's y cancels the plane's start height, which puts the plane level with the camera at
  // its start. Changing kStartY therefore moves both and keeps the plane on the line of sight.
  root.transform().SetLocalPosition({0, -BonusController::kStartY, 100});
  eng::SceneObject& plane = w.CreateObject("BonusController", &root);
  // Switched off before the collider and the controller are added, so neither is live until the
  // plane is shown.
  plane.SetActive(false);
  plane.SetLayer(BonusLayer(w));
  plane.AddComponent<eng::BoxCollider>().SetSize({4, 2, 2});
  auto& controller = plane.AddComponent<BonusController>();
  plane.transform().SetLocalPosition(
      {BonusController::kStartX, BonusController::kStartY, BonusController::kStartZ});
  return controller;
}

UI_BonusBox& BuildBonusBox(eng::SceneObject& canvas, UI_Manager& manager) {
  eng::SceneObject& frame = Window(canvas, "UI_BonusBox", {900, 900});
  eng::SceneObject& o = *frame.parent();
  o.SetActive(false);
  auto& box = o.AddComponent<UI_BonusBox>();
  NoRaycast({&Label(frame, "textTitle", "보급선", {800, 90}, {0, 350})});
  box.text_Info = &Label(frame, "text_Info", "", {800, 160}, {0, 200});
  const RewardButton once = MakeRewardButton(frame, "btnReward", "", {-200, -80});
  box.btnReward = once.button;
  box.image_Reward = once.icon;
  box.text_Reward = once.text;
  const RewardButton ads = MakeRewardButton(frame, "btnReward_Ads", "광고 보고 3배", {200, -80});
  box.btnReward_Ads = ads.button;
  box.image_Reward_Ads = ads.icon;
  box.text_Reward_Ads = ads.text;
  box.btnShop = &MakeButton(frame, "btnShop", "자동 보급", {300, 100}, {0, -330});
  NoRaycast({box.text_Info.Get()});
  // The store goes on the canvas after the box, so it lies over the box when both are open.
  UI_Rewards_AutoBonus& store = BuildAutoBonusStore(canvas);
  box.UI_Rewards_AutoBonus = &store;
  BuildAutoBonusMenu(manager, store);
  return box;
}

AdsBuffController& BuildAdsBuffs(eng::SceneObject& parent, eng::SceneObject& canvas) {
  eng::SceneObject& row = Box(parent, "AdsBuffController", {420, 140}, {280, 620});
  auto& controller = row.AddComponent<AdsBuffController>();
  // The loop index is both the place in the controller's array and the place in the row, so slot 0
  // is the leftmost one.
  for (int i = 0; i < AdsBuffController::kSlotCount; ++i)
    controller.slots[static_cast<size_t>(i)] = &BuildBuffSlot(row, i);
  // The detail panel hangs on the canvas, not on the row, so it does not share the row's place
  // behind the town's feature panels.
  controller.Panel_InfoAdsBuff = &BuildBuffInfo(canvas);
  return controller;
}

UI_FirstAds& BuildFirstAds(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_FirstAds", {900, 1000});
  eng::SceneObject& o = *frame.parent();
  o.SetActive(false);
  auto& offer = o.AddComponent<UI_FirstAds>();
  offer.animOut.push_back(FadeIn(frame));
  NoRaycast({&Label(frame, "textTitle", "특별 보상", {800, 90}, {0, 400})});
  // Four cells centred on the frame: i - 1.5 gives x -330, -110, 110 and 330.
  for (int i = 0; i < 4; ++i)
    offer.slot_Items.push_back(
        &BuildSlotItem(frame, "slot_Item" + std::to_string(i), {(i - 1.5f) * 220, 150}));
  // The label sits in a box of its own, and the offer holds the box, so the line is shown or
  // hidden as one object.
  eng::SceneObject& deco = Box(frame, "decoTextAdsFree", {500, 60}, {0, -80});
  NoRaycast({&Label(deco, "Text", "광고 제거 적용중", {500, 60})});
  offer.decoTextAdsFree = &deco;
  offer.btnReward = &MakeButton(frame, "btnReward", "광고 보고 받기", {400, 130}, {0, -250});
  offer.btnExit = &MakeButton(frame, "btnExit", "닫기", {300, 110}, {0, -400});
  offer.btnClose = &MakeButton(frame, "btnClose", "X", {100, 100}, {380, 430});
  return offer;
}

// Order matters on the canvas, since later children lie over earlier ones: the offer is built last
// and covers the other bonus screens. The buff controller is not stored in the manager; it is
// reached only through the scene.
void BuildBonusScreens(eng::SceneObject& canvas, UI_Manager& manager) {
  manager.UI_BonusBox = &BuildBonusBox(canvas, manager);
  // Under the town's sub area, so an open feature panel covers the row.
  if (manager.UI_Town_Controller)
    BuildAdsBuffs(manager.UI_Town_Controller->gameObject(), canvas).transform().SetAsFirstSibling();
  manager.UI_FirstAds = &BuildFirstAds(canvas);
}

}  // namespace game::content
