#pragma once
// Dresses a 2D character in a chosen sprite sheet: after each frame's animation the renderer's
// sprite is replaced by the sprite of the same name from the selected sheet, so one set of animations
// serves every skin. It also drives the animation's "speed" and "orientation" from the character's
// movement each physics step. Sheet names are internal: only [A-Za-z0-9_]+ is looked up (under
// "Characters/" + name + "/spritesheet" in the bundled resources); any other name, and a sheet without
// sprites, gives the sheet "chara_01".
#include <map>
#include <set>
#include <string>

#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class CharacterAppearance : public eng::Component {
  ENG_COMPONENT(CharacterAppearance)

 public:
  static constexpr const char* kFallbackSheet = "chara_01";

  CharacterAppearance() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::tf, &Self::animator, &Self::spriteRenderer, &Self::SpriteSheetName);
  }
  ~CharacterAppearance() override;

  eng::Ref<eng::SceneObject> tf;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  std::string SpriteSheetName = kFallbackSheet;
  eng::Vector2 movement;
  eng::Vector2 lastPosition;
  std::string loadedSheet;
  std::map<std::string, eng::SpritePtr, std::less<>> spritesByName;
  // The appearance created last; null once it is gone.
  static CharacterAppearance* instance;

  void LoadSheet();
  void animationUpdate();
  static bool IsValidSheetName(const std::string& name);
  static std::string SheetPath(const std::string& name) { return "Characters/" + name + "/spritesheet"; }

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  eng::Vector2 Position() const;
  // Frame names missing from the loaded sheet that were reported already.
  std::set<std::string, std::less<>> missing_logged_;
};

}  // namespace game
