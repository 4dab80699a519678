#pragma once
// The game's content built in code: the scenes and the templates of screens and world objects.
// RegisterContent puts all of it into a world.
#include <string_view>

#include "engine/scene/World.h"

namespace eng {
class BoxCollider;
}  // namespace eng

namespace game {
class FollowCam;
class GameManager;
class OreCube;
class PlayerController;
class Skills;
class WeaponController;
}  // namespace game

namespace game::content {

// Scene names. Code loads "Town" and "Mine" by these names; the scene kinds are never derived
// from them.
inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kSetupScene = "Setup";
inline constexpr const char* kLoginScene = "Login";

// The folder of the hit templates, one of each hit class, named after the class ("JHit_3D" for
// the plain 3D hit).
inline constexpr const char* kHitFolder = "Hits/";

// The folder of the mine's world objects; the map tile is pooled under its own name.
inline constexpr const char* kMineFolder = "Mine/";
inline constexpr const char* kMapTilePoolName = "MapTile";
// The physics layer of everything the squad shoots.
inline constexpr const char* kEnemyLayerName = "Enemy";
inline constexpr int kEnemyLayer = 8;
// The normal mine's scene; "Town" is a second name of the same recipe (the town screen is shown over
// the normal mine).
inline constexpr const char* kMineScene = "Mine";
inline constexpr const char* kTownScene = "Town";

// The main UI canvas with the UI manager, placed once in the set-up scene.
inline constexpr const char* kUiManagerTemplate = "Corvane/UI_Manager";

void RegisterContent(eng::World& world);
void RegisterCoreTemplates(eng::World& world);
void RegisterScenes(eng::World& world);
// The infinite mine, golden temple, block and boss scenes, under the names of ModeScreensContent.h.
void RegisterModeScenes(eng::World& world);
void RegisterHitTemplates(eng::World& world);
void RegisterUiManagerTemplate(eng::World& world);
// Development builds only (each does nothing in a release build): the preview templates, the
// weapon-effect test data (set-up scene) and the loot box preview (login scene).
void RegisterPreviewTemplates(eng::World& world);
void PlaceTestWeaponEffectData(eng::World& world);
void PlaceLootBoxPreview(eng::World& world);
void RegisterMineTemplates(eng::World& world);
// The layer named "Enemy", naming layer 8 so when no layer has the name yet.
int EnemyLayer(eng::World& world);
// An enemy ore cube on the object, struck through the given collider, which it leaves disabled until
// the cube is filled; its model starts at scale 0.
OreCube& AddOreCube(eng::SceneObject& o, eng::BoxCollider& box);
// The colour of an ore's material, by the material's name.
eng::Color OreColor(std::string_view resource_name);
// "Corvane/DamageText", the damage number the damage text pool copies.
void RegisterCombatTemplates(eng::World& world);

// The set-up scene's player: the moving controller and the nine squad members (hidden until their
// slots have units). It survives scene loads.
PlayerController& BuildPlayer(eng::World& world);
// The set-up scene's game manager with its scene data: the damage-number and grade gradients. Made
// before the player, whose creation reads the mine it holds.
GameManager& BuildGameManager(eng::World& world);
// The normal mine's scene: its controller and the fever bar.
void BuildMineScene(eng::World& world, eng::Scene& scene);
// The set-up scene's follow camera (hidden until a scene controller shows it), following the player;
// it survives scene loads and the game manager holds it.
FollowCam& BuildFollowCam(eng::World& world, GameManager& manager);
// The set-up scene's world roots: the town and the mine (its two maps and two floor segments end to
// end). Each moves under the game manager on its first frame.
void BuildWorlds(eng::World& world);
// The grade objects of each weapon kind.
inline constexpr int kWeaponGrades = 5;
// A squad member's weapon controller on a child "Weapon" of the owner, with its reload image and, for
// every weapon kind, kWeaponGrades hidden weapon objects, each with the fire point "trFire" one unit
// ahead.
WeaponController& AddWeaponController(eng::SceneObject& owner);
// The four skills with their guns and aircraft, beside the squad (under the player's object).
Skills& BuildSkills(eng::World& world, PlayerController& player);

}  // namespace game::content
