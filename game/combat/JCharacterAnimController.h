#pragma once
// Turns a navigating character's state names into animator triggers: a new name resets the previous
// trigger and sets its own; the same name again does nothing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/CharacterState.h"

namespace game {

class JCharacterController;

class JCharacterAnimController : public eng::Component {
  ENG_COMPONENT(JCharacterAnimController)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::characterController, &Self::animator, &Self::currentTrigger);
  }
  void Start() override;

  void SetAnim(StateEvent state);
  // The hook the model's animation events call.
  void OnEventAnim(const std::string&) {}

  eng::Ref<JCharacterController> characterController;
  eng::Ref<eng::Animator> animator;
  std::string currentTrigger = "IDLE";
};

}  // namespace game
