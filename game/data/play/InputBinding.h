#pragma once
// What screens and managers register with the input manager: a key, which change of it, and the
// action to call.
#include "engine/event/Callback.h"
#include "engine/input/KeyCode.h"

namespace game {

enum class InputKind { DOWN = 0, PRESSED = 1, UP = 2 };

class InputBinding {
 public:
  InputBinding(eng::KeyCode key, InputKind kind, eng::Action action)
      : key_(key), kind_(kind), action_(std::move(action)) {}
  eng::KeyCode key() const { return key_; }
  InputKind kind() const { return kind_; }
  const eng::Action& action() const { return action_; }

 private:
  eng::KeyCode key_;
  InputKind kind_;
  eng::Action action_;
};

}  // namespace game
