// The game manager and the player's squad as the set-up scene holds them (each member with its weapon
// set), and the normal mine's scene.
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/CharacterController.h"
#include "game/combat/MainGun.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/ShotGun.h"
#include "game/combat/SniperRifle.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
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

namespace game::content {

namespace {

eng::ColorGradient TopBottom(eng::Color top, eng::Color bottom) { return {top, top, bottom, bottom}; }

void AddParts(eng::World& w, eng::SceneObject& parent, const std::string& name, int count) {
  for (int i = 0; i < count; ++i) w.CreateObject(name + "_" + std::to_string(i), &parent).SetActive(false);
}

// The modular figure the look applier switches: two head groups and two outfit groups of 14 outfits,
// each outfit with its body pieces (child 0) and head pieces (child 1).
eng::SceneObject& BuildFigure(eng::World& w, eng::SceneObject& parent) {
  constexpr int kHeads = 8, kHeadExtras = 4, kOutfits = 14, kBodyPieces = 8, kHeadPieces = 17;
  eng::SceneObject& figure = w.CreateObject("Model", &parent);
  AddParts(w, w.CreateObject("HeadsBasic", &figure), "Head", kHeads);
  AddParts(w, w.CreateObject("HeadsExtra", &figure), "HeadExtra", kHeadExtras);
  for (const char* group_name : {"BodiesCamouflage", "BodiesPlainUniform"}) {
    eng::SceneObject& group = w.CreateObject(group_name, &figure);
    for (int outfit = 0; outfit < kOutfits; ++outfit) {
      eng::SceneObject& o = w.CreateObject("Outfit_" + std::to_string(outfit), &group);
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
