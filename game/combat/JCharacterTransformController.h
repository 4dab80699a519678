#pragma once
// The attachment points of a navigating character's model (hands, feet, weapons), found by type. The
// first entry of a type wins.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

class JCharacterController;

enum class CharacterTransformType {
  TOP,
  BOT,
  FRONT,
  BACK,
  CORE,
  LEFT_HAND,
  RIGHT_HAND,
  LEFT_FOOT,
  RIGHT_FOOT,
  LEFT_WEAPON,
  RIGHT_WEAPON
};
std::string EnumName(CharacterTransformType type);

struct JCharacterTransform {
  CharacterTransformType type = CharacterTransformType::TOP;
  eng::Ref<eng::Transform> transform;
};

class JCharacterTransformController : public eng::Component {
  ENG_COMPONENT(JCharacterTransformController)

 public:
  void VisitRefs(eng::RefVisitor& v) override {
    v(characterController);
    for (auto& entry : listTransform) v(entry.transform);
  }
  // Enters every listed point that has a transform, in list order.
  void Awake() override;

  // The point of the type; else an error log and the controller's own transform.
  eng::Transform& GetTransform(CharacterTransformType type);

  eng::Ref<JCharacterController> characterController;
  std::vector<JCharacterTransform> listTransform;

 private:
  std::map<CharacterTransformType, eng::Ref<eng::Transform>> transforms_by_type_;
};

}  // namespace game
