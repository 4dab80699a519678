/*
 * Maps a code to an atlas, then a name to a picture, remembering each answer in that code's own
 * cache. Atlases must be registered before lookups; an unknown code is not cached, so registering
 * it later still works.
 */
#include "game/data/core/AtlasRegistry.h"

#include "engine/core/Log.h"

namespace game {

void AtlasRegistry::RegisterAtlas(int code, std::shared_ptr<const eng::SpriteAtlas> atlas) {
  if (atlases_.count(code)) {
    eng::Log::Error("아틀라스 중복 등록 시도 : " + std::to_string(code));
    return;
  }
  if (!atlas) {
    eng::Log::Error("아틀라스가 없습니다 : " + std::to_string(code));
    return;
  }
  atlases_.emplace(code, std::move(atlas));
  // Creates the empty cache now, so Cache returns non-null before the first lookup.
  sprite_cache_[code];
}

eng::SpritePtr AtlasRegistry::GetSprite(int code, const std::string& name) {
  auto atlas = atlases_.find(code);
  if (atlas == atlases_.end()) {
    eng::Log::Error("등록 되지 않은 Atlas Code 입니다 : " + std::to_string(code));
    return default_sprite_;
  }
  auto& cache = sprite_cache_[code];
  if (auto hit = cache.find(name); hit != cache.end()) return hit->second;
  eng::SpritePtr sprite = atlas->second->GetSprite(name);
  if (!sprite) {
    eng::Log::Error("해당 코드의 아이템 이미지을 찾을수 없습니다 : " + name);
    sprite = default_sprite_;
  }
  // A miss stores the fallback of that moment; a later SetDefaultSprite does not change it.
  cache.emplace(name, sprite);
  return sprite;
}

const std::map<std::string, eng::SpritePtr>* AtlasRegistry::Cache(int code) const {
  auto it = sprite_cache_.find(code);
  return it == sprite_cache_.end() ? nullptr : &it->second;
}

}  // namespace game
