/*
 * Ties the Escape key to a stack of close actions: the constructor binds key-down to OnBackKey,
 * which offers the press to interceptors and then runs the latest action.
 */
#include "game/managers/BackKeyHandler.h"

#include "game/ui/JInputManager.h"

namespace game {

BackKeyHandler::BackKeyHandler() {
  if (JInputManager* input = JInputManager::Instance())
    input->RegistInput(InputBinding(eng::KeyCode::Escape, InputKind::DOWN, eng::Action::Bind<&BackKeyHandler::OnBackKey>(this)));
}

void BackKeyHandler::PushBackAction(eng::Action action) {
  // An equal action keeps its old place: after A, B, pushing A again leaves B on top.
  for (const auto& a : back_actions_)
    if (a.SameAs(action)) return;
  back_actions_.push_back(std::move(action));
}

void BackKeyHandler::RemoveBackAction(const eng::Action& action) {
  for (auto it = back_actions_.begin(); it != back_actions_.end(); ++it) {
    if (it->SameAs(action)) {
      back_actions_.erase(it);
      return;
    }
  }
}

void BackKeyHandler::OnBackKey() {
  for (size_t i = 0; i < interceptors.size(); ++i) {
    const auto interceptor = interceptors[i];
    if (interceptor && interceptor()) return;
  }
  if (back_actions_.empty()) return;
  // Runs a copy, because the action may remove its own entry while it runs.
  const eng::Action top = back_actions_.back();
  top();
}

}  // namespace game
