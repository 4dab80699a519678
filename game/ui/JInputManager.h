#pragma once
// The framework's key bindings: each frame every registered binding whose key is in its phase has
// its action called, in registration order.
#include <vector>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/play/InputBinding.h"

namespace game {

class JInputManager : public JSingletonBehaviour<JInputManager> {
  ENG_COMPONENT(JInputManager)

 public:
  // A second binding of a key is logged ("KeyCode 중복 등록 : ") and kept.
  void RegistInput(InputBinding binding);
  size_t Count() const { return entries_.size(); }

  void Update() override;

 private:
  std::vector<InputBinding> entries_;
};

}  // namespace game
