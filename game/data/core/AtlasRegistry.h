#pragma once
// The one place the game takes its small pictures from: sprite atlases registered under integer codes,
// looked up by code and picture name. Every answer, the fallback for a missing name included, is
// cached per atlas, so a missing picture is reported once per name.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSet.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class AtlasRegistry : public Singleton<AtlasRegistry> {
 public:
  // The codes the atlas register fills.
  static constexpr int AtlasCode_UI_Controller = 0;
  static constexpr int AtlasCode_OreCube = 1;
  static constexpr int AtlasCode_Skill = 2;
  static constexpr int AtlasCode_EquipItem = 10;
  static constexpr int AtlasCode_Relic = 11;
  static constexpr int AtlasCode_Pet = 12;
  static constexpr int AtlasCode_Buff = 20;
  static constexpr int AtlasCode_Character = 21;

  // A second atlas under a code is refused; the first stays.
  void RegisterAtlas(int code, std::shared_ptr<const eng::SpriteAtlas> atlas);
  // The picture, or the fallback (logged) for an unknown code or a name the atlas lacks.
  eng::SpritePtr GetSprite(int code, const std::string& name);

  const eng::SpritePtr& DefaultSprite() const { return default_sprite_; }
  void SetDefaultSprite(eng::SpritePtr sprite) { default_sprite_ = std::move(sprite); }

  bool IsRegistered(int code) const { return atlases_.count(code) != 0; }
  // The cached answers of one atlas; null for an unknown code.
  const std::map<std::string, eng::SpritePtr>* Cache(int code) const;

 private:
  std::map<int, std::shared_ptr<const eng::SpriteAtlas>> atlases_;
  std::map<int, std::map<std::string, eng::SpritePtr>> sprite_cache_;
  eng::SpritePtr default_sprite_;
};

}  // namespace game
