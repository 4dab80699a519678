#pragma once
// The states of a navigating character's state machine (JCharacterStateController): the base with its
// three steps, the death state, the abstract timed-skill state, and the state name a character
// announces to its animation and effects.
#include <string>

#include "engine/task/Task.h"
#include "game/data/units/SkillActivation.h"

namespace game {

class JCharacterController;
class JCharacterStateController;

// What a character broadcasts whenever its visible state changes: one of the StateNames texts.
struct StateEvent {
  explicit StateEvent(std::string name_) : name(std::move(name_)) {}
  friend bool operator==(const StateEvent&, const StateEvent&) = default;
  std::string name;
};

class CharacterState {
 public:
  explicit CharacterState(JCharacterStateController* controller_) : controller(controller_) {}
  virtual ~CharacterState() = default;
  CharacterState(const CharacterState&) = delete;
  CharacterState& operator=(const CharacterState&) = delete;

  // The state has just become the current one.
  virtual void Enter() = 0;
  // Another state replaces it.
  virtual void Exit() {}
  // One update while it is current.
  virtual void OnUpdate() = 0;

  // The character the state machine drives; null without a state machine.
  JCharacterController* GetCharacter() const;

  // Not owned.
  JCharacterStateController* controller;
};

// Held while the character is dead: it announces "DIE" once, stops the movement and switches the
// collider and path agent off.
class DieState : public CharacterState {
 public:
  using CharacterState::CharacterState;
  void Enter() override;
  void OnUpdate() override {}
};

// A timed skill the state machine can hold: entering it is the subclass's business; Activate runs the
// skill's routine on the long-lived routine host. No skill of the game derives from it.
class SkillState : public CharacterState {
 public:
  // The state machine's InsertSkill sets the controller.
  SkillState() : CharacterState(nullptr) {}
  void Exit() override {}
  virtual eng::Task<> CreateRoutine() = 0;

  // The activation the character passed with the skill; none until ActivateSkill.
  const SkillActivation* param() const { return has_param_ ? &param_ : nullptr; }
  void SetParam(const SkillActivation& param) {
    param_ = param;
    has_param_ = true;
  }

 protected:
  void Activate();

 private:
  SkillActivation param_{0, 0, {}};
  bool has_param_ = false;
};

}  // namespace game
