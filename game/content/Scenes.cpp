// The scenes: the first scene with the scene manager, the set-up scene whose managers survive every
// later load, the login scene and the normal mine's scene (also under the name 'Town').
#include "engine/render/Material.h"
#include "engine/render/SpriteSet.h"
#include "game/combat/JHit.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Skills.h"
#include "game/content/BonusContent.h"
#include "game/content/Content.h"
#include "game/content/PresentationContent.h"
#include "game/content/ShellContent.h"
#include "game/content/SupplyViewsContent.h"
#include "game/content/UpgradeContent.h"
#include "game/content/WeaponBoxContent.h"
#include "game/core/JAds.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JEffect.h"
#include "game/core/JIAPManager.h"
#include "game/core/JSceneManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/OreTable.h"
#include "game/data/core/ResourceNames.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/units/WeaponTypeProfile.h"
#include "game/managers/GameManager.h"
#include "game/mine/BonusController.h"
#include "game/mine/FollowCam.h"
#include "game/network/InitGameServices.h"
#include "game/network/JServer.h"
#include "game/network/SceneLoginController.h"
#include "game/ui/JInputManager.h"
#include "game/ui/JTemplateLoader.h"
#include "game/ui/MaterialManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/Slot_EquipItem.h"
#include "game/ui/settings/UI_Sleep.h"

namespace game::content {

namespace {

void BuildBoot(eng::World& w, eng::Scene&) {
  auto& manager = w.CreateObject("JSceneManager").AddComponent<JSceneManager>();
  manager.gameSceneList = {kSetupScene};
  manager.mainScene = kLoginScene;
}

// The pictures the shop and the box opening screen show: the diamond packs, the mercenaries of every
// weapon type and grade, and the supply items of every kind, grade and place.
void AddShopPictures(eng::SpriteAtlas& ui, eng::SpriteAtlas& characters, eng::SpriteAtlas& relics) {
  static constexpr const char* kGradeNames[] = {"D", "C", "B", "A", "S"};
  for (const char* pack : {"shop_dia_250000", "shop_dia_900000", "shop_dia_1500000"}) ui.Add(pack, {160, 160});
  for (std::string_view type : WeaponTypeProfile::typeKeys)
    for (int32_t grade = 0; grade < WeaponTypeProfile::kGradeCount; ++grade)
      characters.Add(std::string(type) + "_Grade_" + std::to_string(grade), {128, 128});
  for (int32_t kind : SupplyItemKind::GetKindCodes())
    for (const char* grade : kGradeNames)
      for (int32_t index = 0; index < SupplyItemKind::kIndexCount; ++index)
        relics.Add(SupplyItemKind::GetKind(kind).kindName.english + "_" + grade + "_" + std::to_string(index),
                   {128, 128});
}

void BuildSetup(eng::World& w, eng::Scene&) {
  w.CreateObject("JCoroutineManager").AddComponent<JCoroutineManager>();
  w.CreateObject("JTimeManager").AddComponent<JTimeManager>();
  w.CreateObject("JServer").AddComponent<JServer>();
  w.CreateObject("JInputManager").AddComponent<JInputManager>();
  // The lookup tables: pooled templates, sprite atlases, item names and ore materials.
  {
    eng::SceneObject& holder = w.CreateObject("JTemplateLoader");
    holder.SetActive(false);
    auto& loader = holder.AddComponent<JTemplateLoader>();
    for (eng::SceneObject* proto : w.LoadAllTemplates(kHitFolder))
      if (JHit* hit = proto->GetComponent<JHit>()) loader.hits.push_back(hit);
    // The mine's tiles, taken by the mine controller at the game's start.
    if (eng::SceneObject* tile = w.LoadTemplate(std::string(kMineFolder) + kMapTilePoolName))
      loader.objects.push_back(tile);
    if (eng::SceneObject* pop = w.LoadTemplate(std::string(kMineFolder) + kItemPopName))
      loader.objects.push_back(pop);
    if (JEffect* dust =
            w.LoadTemplate<JEffect>(std::string(kMineFolder) + std::string(ResourceNames::JEffect_CrashRock)))
      loader.effects.push_back(dust);
    holder.SetActive(true);
  }
  auto& atlases = w.CreateObject("AtlasRegister").AddComponent<AtlasRegister>();
  auto ui_atlas = eng::SpriteAtlas::Register(w, "Atlas/UI_Controller");
  atlases.Atlas_UI_Controller = ui_atlas;
  atlases.Atlas_OreCube = eng::SpriteAtlas::Register(w, "Atlas/OreCube");
  atlases.Atlas_Skill = eng::SpriteAtlas::Register(w, "Atlas/Skill");
  auto equip_atlas = eng::SpriteAtlas::Register(w, "Atlas/EquipItem");
  atlases.Atlas_EquipItem = equip_atlas;
  auto relic_atlas = eng::SpriteAtlas::Register(w, "Atlas/Relic");
  atlases.Atlas_Relic = relic_atlas;
  atlases.Atlas_Pet = eng::SpriteAtlas::Register(w, "Atlas/Pet");
  atlases.Atlas_Buff = eng::SpriteAtlas::Register(w, "Atlas/Buff");
  auto character_atlas = eng::SpriteAtlas::Register(w, "Atlas/Character");
  atlases.Atlas_Character = character_atlas;
  // The resource icons the item table and the payment buttons name, and the box products' picture.
  for (const char* icon : {"Coin", "Gem", "Dia", "Soul", "ReinforceStone", "Timer", "Bolt", "WeaponBox", "icon_energy",
                           "icon_ads", "icon_iap", "Box_Normal"})
    ui_atlas->Add(icon, {96, 96});
  AddShopPictures(*ui_atlas, *character_atlas, *relic_atlas);
  // The equipment icons, and the grade frames of the equipment slots.
  for (const std::string& icon : EquipItem::IconNames()) equip_atlas->Add(icon, {128, 128});
  for (int32_t grade = 0; grade < GradeInfo::kGradeCount; ++grade)
    ui_atlas->Add(Slot_EquipItem::kGradeSpritePrefix + std::to_string(grade), {128, 128});
  w.CreateObject("RegistItem").AddComponent<RegistItem>();
  {
    eng::SceneObject& holder = w.CreateObject("MaterialManager");
    holder.SetActive(false);
    auto& materials = holder.AddComponent<MaterialManager>();
    for (int32_t code : OreTable::Instance().Codes()) {
      const std::string& key = OreTable::Instance().GetOre(code).resourceName;
      if (!eng::Material::Find(w, "Materials/" + key))
        materials.materials.push_back(eng::Material::Register(w, "Materials/" + key, OreColor(key)));
    }
    holder.SetActive(true);
  }
  AddUpgradeSprites(*ui_atlas);
  // Rewarded advertisements: the first one loads on the first frame.
  w.CreateObject("JAds").AddComponent<JAds>();
  // Store purchases: the products are registered with the store on the first frame.
  w.CreateObject("JIAPManager").AddComponent<JIAPManager>();
  // The core UI placed in the scene: found by its name, so no second copy is made.
  if (eng::SceneObject* proto = w.LoadTemplate("Corvane/JCore_UI")) w.Instantiate(*proto).SetName("JCore_UI");
  // The main canvas beside it, reached through its manager by every later scene.
  if (eng::SceneObject* proto = w.LoadTemplate(kUiManagerTemplate)) {
    eng::SceneObject& canvas = w.Instantiate(*proto);
    canvas.SetName("UI_Manager");
    // The fast-forward run has no touches, so its screen never falls asleep by itself.
    if (auto* manager = canvas.GetComponent<UI_Manager>()) manager->UI_Sleep = &BuildSleepScreens(w, false);
  }
  // The clip registration and the spending sounds; it makes the sound manager and lives as long.
  if (eng::SceneObject* proto = w.LoadTemplate("Corvane/RegistSound")) {
    eng::SceneObject& sounds = w.Instantiate(*proto);
    sounds.SetName("RegistSound");
    w.DontDestroyOnLoad(&sounds);
  }
  // The game manager starts the game on the first frame; the player is its scene data.
  GameManager& game_manager = BuildGameManager(w);
  game_manager.Player = &BuildPlayer(w);
  game_manager.Skills = &BuildSkills(w, *game_manager.Player);
  FollowCam& camera = BuildFollowCam(w, game_manager);
  // The supply plane rides with the camera; the game manager starts its cycle.
  game_manager.BonusController = &BuildSupplyPlane(w, camera);
  BuildWorlds(w);
  PlaceTestWeaponEffectData(w);
}

void BuildLogin(eng::World& w, eng::Scene&) {
  w.CreateObject("SceneLoginController").AddComponent<SceneLoginController>();
  w.CreateObject("InitGameServices").AddComponent<InitGameServices>();
  PlaceLootBoxPreview(w);
}

}  // namespace

void RegisterScenes(eng::World& world) {
  world.RegisterScene(kBootScene, BuildBoot);
  world.RegisterScene(kSetupScene, BuildSetup);
  world.RegisterScene(kLoginScene, BuildLogin);
  world.RegisterScene(kMineScene, BuildMineScene);
  world.RegisterScene(kTownScene, BuildMineScene);
  RegisterModeScenes(world);
}

void RegisterContent(eng::World& world) {
  RegisterCoreTemplates(world);
  RegisterHitTemplates(world);
  RegisterPreviewTemplates(world);
  RegisterMineTemplates(world);
  RegisterCombatTemplates(world);
  RegisterSoundContent(world);
  RegisterNoticeTemplates(world);
  RegisterUiManagerTemplate(world);
  RegisterShellTemplates(world);
  RegisterAutoBoxTemplate(world);
  RegisterWeaponBoxTemplates(world);
  RegisterScenes(world);
}

}  // namespace game::content
