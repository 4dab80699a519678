// The game manager and the player's squad as the set-up scene holds them, and the scene that shows
// the squad on its own.
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/CharacterController.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponObject.h"
#include "game/content/Content.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/WeaponType.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverEffectController.h"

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

}  // namespace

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

void BuildSquadScene(eng::World& w, eng::Scene&) {
  // The squad's ground; the squad itself comes from the set-up scene.
  w.CreateObject("Ground").transform().SetPosition({0, -0.5f, 0});
}

}  // namespace game::content
