// The shell's presentation pieces as an editor would have placed them.
#include "game/content/ShellContent.h"

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/ui/animations/ItemPop.h"
#include "game/ui/animations/ItemSellAnimation.h"
#include "game/ui/animations/UI_Animations.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"
#include "game/ui/settings/JCore_UI_Sleep.h"
#include "game/ui/settings/UI_Setting.h"
#include "game/ui/settings/UI_Sleep.h"
#include "game/ui/town/UI_Town.h"
#include "game/ui/UI_Manager.h"

namespace game::content {

namespace {

// Runs as a template builder: it receives a root and fills it in place. The name set here is also
// the tail of the path that RegisterShellTemplates registers, and both come from kItemPopName, so
// the two cannot drift apart.
void BuildItemPop(eng::SceneObject& root) {
  root.SetName(kItemPopName);
  root.AddComponent<eng::SpriteRenderer>();
  root.AddComponent<eng::SphereCollider>().SetRadius(0.25f);
  root.AddComponent<eng::Rigidbody>();
  root.AddComponent<ItemPop>();
}

// A gain text: the moving group holds the icon and the text.
UI_SlideTextAwayDisplay& BuildSlideText(eng::SceneObject& parent, const std::string& name,
                                        const std::string& icon, eng::Vector2 position) {
  // The outer box keeps the given position and carries the component, while parentRect points at
  // the inner group. Movement of the group is therefore relative to the placed box, and the same
  // builder serves every gain text wherever it sits.
  eng::SceneObject& o = Box(parent, name, {300, 70}, position);
  auto& display = o.AddComponent<UI_SlideTextAwayDisplay>();
  eng::SceneObject& group = Box(o, "Group", {300, 70});
  display.parentRect = &eng::RectTransform::Of(group);
  display.itemImage = &Picture(group, "Icon", {50, 50}, {-110, 0});
  display.itemImage->SetSprite(Icon(icon));
  // The icon is decoration over other controls, so it must not take the clicks meant for them.
  display.itemImage->SetRaycastTarget(false);
  display.text = &Label(group, "Text", "", {230, 60}, {35, 0});
  return display;
}

// An icon burst: the hidden template icon at the sell button and the landing point.
ItemSellAnimation& BuildSellAnimation(eng::SceneObject& parent, const std::string& name, eng::Vector2 from,
                                      eng::Vector2 landing) {
  // The burst sits at the starting point, and its landing marker is a sibling under the same
  // parent, not a child. Both positions are thus given in one coordinate space, and moving the
  // burst does not drag the landing point along.
  eng::SceneObject& o = Box(parent, name, {100, 100}, from);
  auto& burst = o.AddComponent<ItemSellAnimation>();
  eng::Image& icon = Picture(o, "Icon", {60, 60});
  icon.SetRaycastTarget(false);
  // Only the icon's own object is switched off; the burst object that holds the component stays
  // active.
  icon.gameObject().SetActive(false);
  burst.imageObject = &icon;
  burst.sprites = {Icon("Dia"), Icon("Bolt")};
  // The suffix gives each burst its own marker name under the shared parent, such as
  // "sellAnimation_Town_Landing".
  burst.sellBoxPosition = &Box(parent, name + "_Landing", {10, 10}, landing).transform();
  return burst;
}

}  // namespace

void RegisterShellTemplates(eng::World& world) {
  world.RegisterTemplate(std::string(kMineFolder) + kItemPopName, BuildItemPop);
}

// Everything hangs on one panel, and the returned holder keeps a pointer to each piece. The two
// town texts share x = 300 and stand at y = 820 and 750: the step of 70 equals the height of a
// text box, so they stack without overlapping. Keep that step if the height in BuildSlideText
// changes.
UI_Animations& BuildUiAnimations(eng::SceneObject& canvas) {
  eng::SceneObject& o = Panel(canvas, "UI_Animations");
  auto& holder = o.AddComponent<UI_Animations>();
  holder.townBoxGetDia = &BuildSlideText(o, "townBoxGetDia", "Dia", {300, 820});
  holder.townBoxGetBolt = &BuildSlideText(o, "townBoxGetBolt", "Bolt", {300, 750});
  holder.mainBoxGetDia = &BuildSlideText(o, "mainBoxGetDia", "Dia", {0, 300});
  holder.sellAnimation_Town = &BuildSellAnimation(o, "sellAnimation_Town", {0, -600}, {0, -860});
  holder.sellAnimation_Box = &BuildSellAnimation(o, "sellAnimation_Box", {0, -200}, {0, -450});
  return holder;
}

// The two halves are independent. Without a town, manager.UI_Setting keeps its previous value,
// while UI_Animations is still built and set. With a town, its "setting" entry in panelMenus is
// dereferenced directly, so that panel has to exist before this call.
void BuildShellScreens(eng::SceneObject& canvas, UI_Manager& manager) {
  if (UI_Town* town = manager.UI_Town_Controller.Get())
    manager.UI_Setting = &BuildSetting(*town->panelMenus[UI_Town::PanelIndex("setting")]);
  manager.UI_Animations = &BuildUiAnimations(canvas);
}

UI_Setting& BuildSetting(eng::SceneObject& panel) {
  eng::SceneObject& o = Box(panel, "UI_Setting", {900, 1100});
  o.AddComponent<eng::Image>().SetColor({0.1f, 0.1f, 0.1f, 0.9f});
  auto& setting = o.AddComponent<UI_Setting>();
  Label(o, "Title", "설정", {600, 80}, {0, 480});
  // Builds a caption and its control as siblings, named "sliderBGMLabel" and "sliderBGM" for
  // example. The returned pointer outlives the lambda because the component belongs to the bar's
  // object, not to this scope.
  auto slider = [&o](const std::string& name, const std::string& label, float y) {
    Label(o, name + "Label", label, {250, 60}, {-300, y});
    eng::SceneObject& bar = Box(o, name, {500, 40}, {120, y});
    bar.AddComponent<eng::Image>();
    auto& s = bar.AddComponent<eng::Slider>();
    // The starting value is set silently, so building the panel does not count as the player
    // moving the slider.
    s.SetValueWithoutNotify(1);
    return &s;
  };
  setting.sliderBGM = slider("sliderBGM", "배경음", 340);
  setting.sliderSFX = slider("sliderSFX", "효과음", 240);
  // Same scheme as the sliders: a caption, a box, and a toggle that starts on without raising a
  // change event.
  auto toggle = [&o](const std::string& name, const std::string& label, float y) {
    Label(o, name + "Label", label, {400, 60}, {-200, y});
    eng::SceneObject& box = Box(o, name, {80, 80}, {250, y});
    box.AddComponent<eng::Image>();
    auto& t = box.AddComponent<eng::Toggle>();
    t.SetIsOnWithoutNotify(true);
    return &t;
  };
  setting.toggleDamageOnOff = toggle("toggleDamageOnOff", "데미지 표시", 120);
  setting.toggleEffectOnOff = toggle("toggleEffectOnOff", "이펙트 표시", 20);
  setting.buttonSleep = &MakeButton(o, "buttonSleep", "절전 모드", {400, 120}, {0, -130});
  // The button is made with an empty caption because its wording lives in textSave, a child label
  // that the component can rewrite. Being a child, the label moves and hides with the button.
  setting.buttonSave = &MakeButton(o, "buttonSave", "", {400, 140}, {0, -300});
  setting.textSave = &Label(setting.buttonSave->gameObject(), "textSave", "", {380, 120});
  setting.textSaveTimeInfo = &Label(o, "textSaveTimeInfo", "", {700, 60}, {0, -420});
  return setting;
}

UI_Sleep& BuildSleepScreens(eng::World& world, bool auto_sleep) {
  eng::SceneObject& root = world.CreateObject("SleepCanvas");
  MakeCanvas(root, 50);
  // Applied to the root, so both screens below survive a scene load together with their canvas.
  world.DontDestroyOnLoad(&root);

  eng::SceneObject& o = Panel(root, "UI_Sleep");
  // Switched off before the component is added and stays off while the fields are filled, so the
  // screen is never active with half of its references set.
  o.SetActive(false);
  o.AddComponent<eng::Image>().SetColor(eng::Color::Black());
  auto& sleep = o.AddComponent<UI_Sleep>();
  sleep.IsAutoSleep = auto_sleep;
  sleep.TextMoveAmount = &Label(o, "TextMoveAmount", "", {800, 80}, {0, 120});
  sleep.TextMaxMoveAmount = &Label(o, "TextMaxMoveAmount", "", {800, 70}, {0, 30});
  eng::SceneObject& box = Box(o, "effectBox", {700, 90}, {0, -150});
  Label(box, "Text", "새로운 장비가 기다리고 있습니다", {700, 90});
  // The notice has its own hidden state inside the hidden screen. Showing the screen does not
  // reveal it; it has to be activated separately.
  box.SetActive(false);
  sleep.effectBox = &box;
  eng::SceneObject& track = Box(o, "slider", {700, 100}, {0, -700});
  track.AddComponent<eng::Image>();
  auto& slider = track.AddComponent<eng::Slider>();
  Label(o, "sliderLabel", "밀어서 잠금 해제", {700, 60}, {0, -620});
  sleep.slider = &slider;

  // A sibling of the first screen, not a child, so either can be shown while the other stays
  // hidden. Only the first screen is returned to the caller.
  eng::SceneObject& hold = Panel(root, "JCore_UI_Sleep");
  hold.SetActive(false);
  hold.AddComponent<eng::Image>().SetColor(eng::Color::Black());
  auto& core_sleep = hold.AddComponent<JCore_UI_Sleep>();
  eng::Image& bar = Picture(hold, "bar", {600, 30}, {0, -600});
  // A filled image draws just a share of itself, so the bar can show progress without its
  // rectangle being resized.
  bar.SetType(eng::ImageType::Filled);
  bar.SetRaycastTarget(false);
  core_sleep.bar = &bar;
  return sleep;
}

}  // namespace game::content
