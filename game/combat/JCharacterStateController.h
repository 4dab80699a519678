#pragma once
// The named states of a navigating character and the one guarded switch between them. Binding the
// character registers "IDLE" and "DIE", sends the character's death to "DIE" and enters "IDLE". A
// switch is refused while the character is controllable and the shared move direction is not zero,
// and while it is dead unless the new state is "DIE"; switching to the current state does nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/CharacterState.h"

namespace game {

class JCharacterController;

class JCharacterStateController : public eng::Component {
  ENG_COMPONENT(JCharacterStateController)

 public:
  JCharacterStateController() = default;
  // A copy is unbound: the character binds it again.
  static void Fields(eng::FieldList<Self>) {}

  JCharacterController* CharacterController() const { return owner_; }
  void SetCharacterController(JCharacterController* owner);

  // The state registered under the name, or null.
  CharacterState* GetState(const std::string& name) const;
  // The state registered under the name; an unknown name changes nothing.
  void SetState(const std::string& name);
  void SetState(SkillState& skill) { ChangeState(&skill); }
  void SetState_IDLE();
  void SetState_Die();
  void InsertSkill(SkillState& skill);
  // One update of the current state.
  void UpdateState();

  CharacterState* currentState() const { return current_state_; }
  const std::vector<SkillState*>& skills() const { return skills_; }

 private:
  void ChangeState(CharacterState* state);

  JCharacterController* owner_ = nullptr;
  CharacterState* current_state_ = nullptr;
  std::map<std::string, std::unique_ptr<CharacterState>> states_;
  std::vector<SkillState*> skills_;
};

}  // namespace game
