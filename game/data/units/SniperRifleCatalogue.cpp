/*
 * Hands the sniper rifle's fixed names, look texts and first effect row to the graded base, whose
 * constructor parses one look per grade.
 */
#include "game/data/units/SniperRifleCatalogue.h"

namespace game {

SniperRifleCatalogue::SniperRifleCatalogue()
    : GradedWeaponProfile(
          WeaponType::SniperRifle, "스나이퍼", "SniperRifle", WeaponEffectTable::kSniperRifle,
          {"M21 SWS", "SSG 08", "M110 SASS", "PSG-1", "Barrett XM109"},
          {"SniperRifle,body:5,head:12", "SniperRifle,body:6,head:13", "SniperRifle,body:0,1,head:11",
           "SniperRifle,headBasic:3,body:2,head:2", "SniperRifle,headBasic:4,body:0,3,head:3"},
          11) {}

}  // namespace game
