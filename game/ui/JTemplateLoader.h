#pragma once
// The registrars of the first scene, acting once when created:
//   JTemplateLoader  plain templates into JObjectManager; unit, effect and hit templates into their
//                    component pools, each under its object name with no copies made in advance.
//   AtlasRegister    the eight sprite atlases under their codes.
//   RegistItem       the names and icons of the currencies and counters.
// A second copy in a later scene only repeats the registries' duplicate messages.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class JUnit;
class JEffect;
class JHit;

class JTemplateLoader : public eng::Component {
  ENG_COMPONENT(JTemplateLoader)

 public:
  void Awake() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::FolderName, &Self::objects, &Self::units, &Self::effects, &Self::hits);
  }

  // Where the editor tooling reads the templates from; not read while the game runs.
  std::string FolderName = "0.Game";
  std::vector<eng::Ref<eng::SceneObject>> objects;
  std::vector<eng::Ref<JUnit>> units;
  std::vector<eng::Ref<JEffect>> effects;
  std::vector<eng::Ref<JHit>> hits;
};

class AtlasRegister : public eng::Component {
  ENG_COMPONENT(AtlasRegister)

 public:
  void Awake() override;

  std::shared_ptr<const eng::SpriteAtlas> Atlas_UI_Controller;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_OreCube;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_Skill;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_EquipItem;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_Relic;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_Pet;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_Buff;
  std::shared_ptr<const eng::SpriteAtlas> Atlas_Character;
};

class RegistItem : public eng::Component {
  ENG_COMPONENT(RegistItem)

 public:
  void Awake() override;
};

}  // namespace game
