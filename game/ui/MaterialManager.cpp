/*
 * Turns the material list into a table by name and answers lookups from it.
 */
#include "game/ui/MaterialManager.h"

#include "engine/core/Log.h"

namespace game {

void MaterialManager::Awake() {
  JSingletonBehaviour::Awake();
  // Empty entries are skipped, and of two materials with one name the first stays, because emplace
  // does not overwrite.
  for (const eng::MaterialPtr& m : materials)
    if (m) by_name_.emplace(m->name(), m);
  materials.clear();
  if (IsInstance()) OreMaterialSlot::Set(this, eng::CallbackOwner::For(this));
}

eng::MaterialPtr MaterialManager::GetOreMaterial(const std::string& name) {
  if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
  eng::Log::Error("찾는 머티리얼이 없음" + name);
  auto dirt = by_name_.find(OreKind::None.resourceName);
  return dirt == by_name_.end() ? nullptr : dirt->second;
}

}  // namespace game
