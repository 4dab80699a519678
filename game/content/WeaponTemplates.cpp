// A mercenary's weapons, built onto its object: the weapon controller, and for every weapon kind its
// guns by grade (the main gun, assault rifle, shotgun, sniper rifle and rocket launcher), each with one
// fire point.
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/MainGun.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/ShotGun.h"
#include "game/combat/SniperRifle.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponObject.h"
#include "game/content/Content.h"

namespace game::content {

namespace {

// This order is also the order of the controller's gradeWeaponObjects, so rearranging it changes
// which index holds which kind. A kind added here needs its own case in AddGun.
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
  // A kind without a case still gets a gun, but a plain WeaponObject with none of the behaviour of
  // a specific class.
  return gun.AddComponent<WeaponObject>();
}

}  // namespace

// Builds the tree owner, "Weapon", one holder per kind, one gun per grade. Nothing checks for an
// existing controller, so a second call on the same owner adds a second tree.
WeaponController& AddWeaponController(eng::SceneObject& owner) {
  eng::World& world = owner.world();
  eng::SceneObject& root = world.CreateObject("Weapon", &owner);
  auto& controller = root.AddComponent<WeaponController>();
  controller.trFire = &world.CreateObject("trFire", &root).transform();
  auto& fill = world.CreateObject("reloadImage", &root).AddComponent<eng::Image>();
  // The radial fill method only takes effect on an image of the Filled type.
  fill.SetType(eng::ImageType::Filled);
  fill.SetFillMethod(eng::FillMethod::Radial360);
  fill.SetRaycastTarget(false);
  controller.reloadImage = &fill;
  for (WeaponType kind : kKinds) {
    eng::SceneObject& holder = world.CreateObject(EnumName(kind), &root);
    auto& objects = holder.AddComponent<WeaponObjects>();
    objects.unitType = kind;
    // Grades are appended in rising order from 0, so a gun's position in gradeObjects equals its
    // grade.
    for (int32_t grade = 0; grade < kWeaponGrades; ++grade) {
      eng::SceneObject& gun = world.CreateObject(EnumName(kind) + "_" + std::to_string(grade), &holder);
      WeaponObject& weapon = AddGun(gun, kind);
      weapon.unitType = kind;
      weapon.grade = grade;
      eng::SceneObject& muzzle = world.CreateObject("trFire", &gun);
      // Puts the fire point one unit ahead of the gun along its local z axis.
      muzzle.transform().SetLocalPosition({0, 0, 1});
      weapon.trFires = {&muzzle.transform()};
      // Every gun starts inactive, so none shows until one is switched on.
      gun.SetActive(false);
      objects.gradeObjects.push_back(&weapon);
    }
    controller.gradeWeaponObjects.push_back(&objects);
  }
  return controller;
}

}  // namespace game::content
