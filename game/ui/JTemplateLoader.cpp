/*
 * Fills the shared registries from Awake: object templates and component pools, sprite atlases,
 * and item names with their icons. The three components do not call one another, and each passes
 * on its own fields or fixed values.
 */
#include "game/ui/JTemplateLoader.h"

#include "game/combat/JHit.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/core/JObjectManager.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/ItemRegistry.h"

namespace game {

namespace {
// Picks the pool by component type, so one body serves units, effects and hits. Empty references
// are skipped, and the 0 asks for no copies in advance.
template <class T>
void RegisterAll(const std::vector<eng::Ref<T>>& templates) {
  auto& pool = ComponentPool<T>::Instance();
  for (const auto& t : templates)
    if (T* sample = t.Get()) pool.RegistObject(sample->gameObject().name(), *sample, 0);
}
}  // namespace

void JTemplateLoader::Awake() {
  // Without an object manager the plain templates are skipped, while the component pools below are
  // still filled.
  if (JObjectManager* objectPool = JObjectManager::Instance())
    for (const auto& t : objects)
      if (eng::SceneObject* o = t.Get()) objectPool->RegistObject(o->name(), *o, 0);
  RegisterAll(units);
  RegisterAll(effects);
  RegisterAll(hits);
}

// Each code is paired with the field of the same name, so a new atlas needs both a field and a
// line here.
void AtlasRegister::Awake() {
  auto& atlases = AtlasRegistry::Instance();
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, Atlas_UI_Controller);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_OreCube, Atlas_OreCube);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_Skill, Atlas_Skill);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_EquipItem, Atlas_EquipItem);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_Relic, Atlas_Relic);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_Pet, Atlas_Pet);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_Buff, Atlas_Buff);
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_Character, Atlas_Character);
}

// Most entries give a code, a shown name and an icon name; Dia adds further arguments, ending in a
// text saying that it is used to buy shop items.
void RegistItem::Awake() {
  ItemRegistry::Register(ItemCodes::Coin, "코인", "Coin");
  ItemRegistry::Register(ItemCodes::Gem, "젬스톤", "Gem");
  ItemRegistry::Register(ItemCodes::Dia, "다이아", "Dia", 3, {}, "상점 아이템 구매 재료");
  ItemRegistry::Register(ItemCodes::Soul, "소울스톤", "Soul");
  ItemRegistry::Register(ItemCodes::ReinforceStone, "강화석", "ReinforceStone");
  ItemRegistry::Register(ItemCodes::Timer, "타이머", "Timer");
  ItemRegistry::Register(ItemCodes::Bolt, "볼트", "Bolt");
  ItemRegistry::Register(ItemCodes::WeaponBox, "장비상자", "WeaponBox");
  ItemRegistry::Register(54, "에너지", "icon_energy");
}

}  // namespace game
