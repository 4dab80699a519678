// The game manager and the player's squad as the set-up scene holds them (each member with its weapon
// set), and the normal mine's scene.
#include <iterator>
#include <memory>
#include <string_view>

#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/CharacterController.h"
#include "game/combat/MainGun.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/ShotGun.h"
#include "game/combat/SniperRifle.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponObject.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/WeaponType.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverController.h"
#include "game/mine/FeverEffectController.h"
#include "game/mine/SceneMineController.h"
#include "game/ui/town/HudBehindTown.h"

namespace game::content {

namespace {

eng::ColorGradient TopBottom(eng::Color top, eng::Color bottom) { return {top, top, bottom, bottom}; }

// What a figure's part is drawn with: a material of its colour and the box its model spans.
void Dress(eng::SceneObject& part, const std::string& name, eng::Color color, eng::ModelBox box) {
  auto& renderer = part.AddComponent<eng::Renderer>();
  renderer.SetMaterial(std::make_shared<eng::Material>(name, color));
  renderer.SetModelBox(box);
}

constexpr eng::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// The colours of the looks: the camouflage and plain outfits, the heads and the head extras.
constexpr int kOutfits = 14;
constexpr eng::Color kCamouflage[kOutfits] = {
    Rgb(86, 104, 60),  Rgb(112, 98, 70),  Rgb(70, 84, 72),    Rgb(128, 118, 84), Rgb(92, 92, 96),
    Rgb(60, 80, 50),   Rgb(140, 120, 90), Rgb(76, 70, 58),    Rgb(100, 112, 80), Rgb(84, 96, 110),
    Rgb(120, 104, 64), Rgb(66, 94, 78),   Rgb(150, 136, 104), Rgb(96, 82, 66)};
constexpr eng::Color kPlain[kOutfits] = {
    Rgb(40, 80, 170),  Rgb(180, 40, 40),  Rgb(230, 190, 40),  Rgb(40, 150, 80),  Rgb(130, 60, 170),
    Rgb(230, 120, 30), Rgb(40, 170, 190), Rgb(220, 220, 220), Rgb(50, 50, 60),   Rgb(200, 80, 150),
    Rgb(120, 170, 40), Rgb(90, 60, 40),   Rgb(30, 110, 130),  Rgb(170, 150, 200)};
constexpr eng::Color kHeads[] = {Rgb(240, 200, 160), Rgb(225, 180, 140), Rgb(200, 150, 110),
                                 Rgb(170, 120, 85),  Rgb(140, 95, 65),   Rgb(250, 215, 180),
                                 Rgb(215, 170, 130), Rgb(185, 135, 95)};
constexpr eng::Color kHeadExtras[] = {Rgb(60, 60, 64), Rgb(150, 40, 40), Rgb(60, 90, 50), Rgb(210, 180, 60)};
constexpr eng::Color kFeverAura[] = {Rgb(255, 220, 80, 0.55f), Rgb(255, 150, 40, 0.55f),
                                     Rgb(255, 70, 40, 0.6f), Rgb(220, 60, 255, 0.6f)};

// Hidden parts, each dressed in the colour of its index (none: left bare).
void AddParts(eng::World& w, eng::SceneObject& parent, const std::string& name, int count,
              const eng::Color* colors = nullptr, eng::ModelBox box = {}) {
  for (int i = 0; i < count; ++i) {
    eng::SceneObject& part = w.CreateObject(name + "_" + std::to_string(i), &parent);
    if (colors) Dress(part, name, colors[i], box);
    part.SetActive(false);
  }
}

// The modular figure the look applier switches: two head groups and two outfit groups of 14 outfits,
// each outfit with its body pieces (child 0) and head pieces (child 1). Each head and outfit is drawn
// as one block in its colour (the body from the floor to the shoulders, the head on top of it).
eng::SceneObject& BuildFigure(eng::World& w, eng::SceneObject& parent) {
  constexpr int kHeadCount = 8, kHeadExtraCount = 4, kBodyPieces = 8, kHeadPieces = 17;
  eng::SceneObject& figure = w.CreateObject("Model", &parent);
  AddParts(w, w.CreateObject("HeadsBasic", &figure), "Head", kHeadCount, kHeads,
           {{0, 1.0f, 0}, {0.5f, 0.5f, 0.5f}});
  AddParts(w, w.CreateObject("HeadsExtra", &figure), "HeadExtra", kHeadExtraCount, kHeadExtras,
           {{0, 1.32f, 0}, {0.56f, 0.14f, 0.56f}});
  for (const char* group_name : {"BodiesCamouflage", "BodiesPlainUniform"}) {
    eng::SceneObject& group = w.CreateObject(group_name, &figure);
    const bool plain = std::string_view(group_name) == "BodiesPlainUniform";
    for (int outfit = 0; outfit < kOutfits; ++outfit) {
      eng::SceneObject& o = w.CreateObject("Outfit_" + std::to_string(outfit), &group);
      Dress(o, "Outfit", plain ? kPlain[outfit] : kCamouflage[outfit], {{0, 0.15f, 0}, {0.7f, 1.1f, 0.45f}});
      AddParts(w, w.CreateObject("Body", &o), "Piece", kBodyPieces);
      AddParts(w, w.CreateObject("Head", &o), "Piece", kHeadPieces);
    }
  }
  return figure;
}

constexpr WeaponType kKinds[] = {WeaponType::Main, WeaponType::AssaultRifle, WeaponType::ShotGun,
                                 WeaponType::SniperRifle, WeaponType::RocketLauncher};

// The gun class of each weapon kind.
WeaponObject& AddGun(eng::SceneObject& gun, WeaponType kind) {
  switch (kind) {
    case WeaponType::Main: return gun.AddComponent<MainGun>();
    case WeaponType::AssaultRifle: return gun.AddComponent<AssaultRifle>();
    case WeaponType::ShotGun: return gun.AddComponent<ShotGun>();
    case WeaponType::SniperRifle: return gun.AddComponent<SniperRifle>();
    case WeaponType::RocketLauncher: return gun.AddComponent<RocketLauncher>();
  }
  return gun.AddComponent<WeaponObject>();
}

// The fever aura around a member: hidden, with one object per grade of aura.
FeverEffectController& BuildFeverAura(eng::World& w, eng::SceneObject& parent) {
  eng::SceneObject& o = w.CreateObject("Effect_Fever", &parent);
  auto& aura = o.AddComponent<FeverEffectController>();
  for (int32_t i = 0; i < FeverEffectController::kDefaultSlots; ++i) {
    eng::SceneObject& grade = w.CreateObject("Grade_" + std::to_string(i), &o);
    // A glowing disc under the member, warmer with the grade.
    Dress(grade, "FeverAura", kFeverAura[static_cast<size_t>(i) % std::size(kFeverAura)],
          {{0, -0.45f, 0}, {1.5f, 0.06f, 1.5f}});
    grade.SetActive(false);
    aura.effectsGrade.push_back(&grade);
  }
  o.SetActive(false);
  return aura;
}

// The fever bar: the gauge's slider with its fill, the level text above and the percentage beside it.
FeverController& BuildFeverBar(eng::SceneObject& canvas) {
  eng::SceneObject& o = Box(canvas, "FeverController", {600, 40}, {0, 700});
  o.SetActive(false);
  auto& slider = o.AddComponent<eng::Slider>();
  slider.SetInteractable(false);
  auto& fill = Picture(o, "image_Slider", {600, 40});
  fill.SetRaycastTarget(false);
  auto& bar = o.AddComponent<FeverController>();
  bar.slider = &slider;
  bar.image_Slider = &fill;
  bar.textFever = &Label(o, "textFever", "", {300, 60}, {0, 50});
  bar.textFeverGage = &Label(o, "textFeverGage", "0%", {200, 60}, {400, 0});
  // Drawn on the mine's canvas above the UI manager's: an open town panel hides it.
  o.AddComponent<HudBehindTown>().group = &o.AddComponent<eng::CanvasGroup>();
  // The guide quest's two explanations, each pressed to go on.
  bar.TutoFever = &Box(o, "TutoFever", {600, 200}, {0, -150});
  bar.TutoFever->AddComponent<eng::Image>().SetColor({0, 0, 0, 0.7f});
  bar.TutoFever->SetActive(false);
  bar.TutoFeverMax = &Box(o, "TutoFeverMax", {600, 200}, {0, -150});
  bar.TutoFeverMax->AddComponent<eng::Image>().SetColor({0, 0, 0, 0.7f});
  bar.TutoFeverMax->SetActive(false);
  o.SetActive(true);
  return bar;
}

}  // namespace

WeaponController& AddWeaponController(eng::SceneObject& owner) {
  eng::World& world = owner.world();
  eng::SceneObject& root = world.CreateObject("Weapon", &owner);
  auto& controller = root.AddComponent<WeaponController>();
  controller.trFire = &world.CreateObject("trFire", &root).transform();
  auto& fill = world.CreateObject("reloadImage", &root).AddComponent<eng::Image>();
  fill.SetType(eng::ImageType::Filled);
  fill.SetFillMethod(eng::FillMethod::Radial360);
  fill.SetRaycastTarget(false);
  controller.reloadImage = &fill;
  for (WeaponType kind : kKinds) {
    eng::SceneObject& holder = world.CreateObject(EnumName(kind), &root);
    auto& objects = holder.AddComponent<WeaponObjects>();
    objects.unitType = kind;
    for (int32_t grade = 0; grade < kWeaponGrades; ++grade) {
      eng::SceneObject& gun = world.CreateObject(EnumName(kind) + "_" + std::to_string(grade), &holder);
      WeaponObject& weapon = AddGun(gun, kind);
      weapon.unitType = kind;
      weapon.grade = grade;
      // A dark barrel held forward at the hip, lighter with the grade.
      const float shade = 0.25f + 0.05f * static_cast<float>(grade);
      Dress(gun, "Gun", {shade, shade, shade + 0.04f, 1}, {{0.32f, 0.35f, 0.45f}, {0.14f, 0.14f, 0.8f}});
      eng::SceneObject& muzzle = world.CreateObject("trFire", &gun);
      muzzle.transform().SetLocalPosition({0, 0, 1});
      weapon.trFires = {&muzzle.transform()};
      gun.SetActive(false);
      objects.gradeObjects.push_back(&weapon);
    }
    controller.gradeWeaponObjects.push_back(&objects);
  }
  return controller;
}

GameManager& BuildGameManager(eng::World& w) {
  eng::SceneObject& o = w.CreateObject("GameManager");
  o.SetActive(false);
  auto& manager = o.AddComponent<GameManager>();
  // Normal white, critical yellow, double critical orange, triple critical red.
  manager.damageTextColor_normal = TopBottom({1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1});
  manager.damageTextColor_critical = TopBottom({1, 0.95f, 0.4f, 1}, {1, 0.75f, 0.1f, 1});
  manager.damageTextColor_transcendence = TopBottom({1, 0.7f, 0.3f, 1}, {1, 0.45f, 0.05f, 1});
  manager.damageTextColor_critical3 = TopBottom({1, 0.4f, 0.4f, 1}, {0.85f, 0.05f, 0.1f, 1});
  manager.gradeColor_D = GradeInfo::StandardGradient(0);
  manager.gradeColor_C = GradeInfo::StandardGradient(1);
  manager.gradeColor_B = GradeInfo::StandardGradient(2);
  manager.gradeColor_A = GradeInfo::StandardGradient(3);
  manager.gradeColor_S = GradeInfo::StandardGradient(4);
  manager.gradeColor_R = GradeInfo::StandardGradient(5);
  manager.gradeColor_L = GradeInfo::StandardGradient(6);
  manager.gradeColor_U = GradeInfo::StandardGradient(7);
  manager.gradeColor_X = GradeInfo::StandardGradient(8);
  manager.gradeColor_Z = GradeInfo::StandardGradient(9);
  o.SetActive(true);
  return manager;
}

PlayerController& BuildPlayer(eng::World& w) {
  eng::SceneObject& o = w.CreateObject("Player");
  o.SetActive(false);
  w.DontDestroyOnLoad(&o);
  auto& moving = o.AddComponent<MovingController>();
  auto& player = o.AddComponent<PlayerController>();
  player.MovingController = &moving;
  for (int32_t slot = 0; slot < CharacterManager::kSlotCount; ++slot) {
    eng::SceneObject& member_object = w.CreateObject("Character_" + std::to_string(slot), &o);
    // Three abreast, three rows deep, behind the player's point.
    member_object.transform().SetLocalPosition(
        {static_cast<float>(slot % 3 - 1) * 1.5f, 0, -1.5f * (slot / 3)});
    eng::SceneObject& model = BuildFigure(w, member_object);
    auto& member = member_object.AddComponent<CharacterController>();
    member.Animator = &model.AddComponent<eng::Animator>();
    member.trCharacter = &model.transform();
    member.Effect_Fever = &BuildFeverAura(w, member_object);
    member.WeaponContoller = &AddWeaponController(model);
    player.trCharacters.push_back(&member);
  }
  o.SetActive(true);
  return player;
}

void BuildMineScene(eng::World& w, eng::Scene&) {
  // The fever bar on the scene's canvas, made before the controller that shows it.
  eng::SceneObject& canvas = w.CreateObject("Canvas");
  MakeCanvas(canvas, 10);
  BuildFeverBar(canvas);
  // The squad, the camera and the mine world come from the set-up scene; the controller sets them up.
  w.CreateObject("SceneMineController").AddComponent<SceneMineController>();
}

}  // namespace game::content
