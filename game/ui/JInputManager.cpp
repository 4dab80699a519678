/*
 * Polls the input system once per frame and runs the action of each registered binding that
 * matches.
 */
#include "game/ui/JInputManager.h"

#include "engine/input/InputSystem.h"

namespace game {

void JInputManager::RegistInput(InputBinding binding) {
  for (const auto& e : entries_) {
    if (e.key() == binding.key()) {
      eng::Log::Error("KeyCode 중복 등록 : " + eng::KeyName(binding.key()));
      // One earlier match is enough for the message, so the log gets one line however many
      // duplicates exist.
      break;
    }
  }
  entries_.push_back(std::move(binding));
}

void JInputManager::Update() {
  if (!IsInstance()) return;  // a second manager would run each binding twice
  const eng::InputSystem& input = world().System<eng::InputSystem>();
  // Goes by index with the size read anew, as an action may call RegistInput and move the vector's
  // storage; a binding added that way is tested in the same pass.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const InputBinding& b = entries_[i];
    bool hit = false;
    switch (b.kind()) {
      case InputKind::DOWN: hit = input.GetKeyDown(b.key()); break;
      case InputKind::PRESSED: hit = input.GetKey(b.key()); break;
      case InputKind::UP: hit = input.GetKeyUp(b.key()); break;
    }
    if (hit) {
      const eng::Action action = b.action();  // the list may grow under the call
      action();
    }
  }
}

}  // namespace game
