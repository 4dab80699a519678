/*
 * Stores integer-coded definitions in one shared map and answers lookups from it, while icon
 * requests pass straight to AtlasRegistry. Lookups return shared references, so a found definition
 * stays alive while its caller holds it.
 */
#include "game/data/core/CodeDefinition.h"

#include "game/data/core/AtlasRegistry.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

CodeDefinitionRegistry& CodeDefinitionRegistry::Get() {
  return Singleton<CodeDefinitionRegistry>::Instance();
}

void CodeDefinitionRegistry::RegisterInt(std::shared_ptr<CodeDefinition<int32_t>> definition) {
  // Copied out because the pointer is moved into the map below.
  const int32_t code = definition->code;
  // A duplicate would otherwise fail the whole table being built; keep the first and go on.
  if (definitionsByCode.count(code)) {
    eng::Log::Error("이미 등록된 코드입니다 " + eng::ToText(code));
    return;
  }
  definitionsByCode.emplace(code, std::move(definition));
}

std::shared_ptr<CodeDefinition<int32_t>> CodeDefinitionRegistry::Find(int32_t code) {
  auto& map = Get().definitionsByCode;
  auto it = map.find(code);
  return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<AbilityDefinition<int32_t>> CodeDefinitionRegistry::FindAbility(int32_t code) {
  // The cast turns both a missing code and a non-ability definition into null, so one null check
  // covers both.
  return std::dynamic_pointer_cast<AbilityDefinition<int32_t>>(Find(code));
}

eng::SpritePtr CodeDefinitionRegistry::GetSprite(int32_t atlasCode, const std::string& spriteName) {
  return AtlasRegistry::Instance().GetSprite(atlasCode, spriteName);
}

}  // namespace game
