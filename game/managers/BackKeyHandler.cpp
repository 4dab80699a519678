#include "game/managers/BackKeyHandler.h"

#include "game/ui/JInputManager.h"

namespace game {

BackKeyHandler::BackKeyHandler() {
  if (JInputManager* input = JInputManager::Instance())
    input->RegistInput(InputBinding(eng::KeyCode::Escape, InputKind::DOWN, eng::Action::Bind<&BackKeyHandler::OnBackKey>(this)));
}

void BackKeyHandler::PushBackAction(eng::Action action) {
  for (const auto& a : backActions_)
    if (a.SameAs(action)) return;
  backActions_.push_back(std::move(action));
}

void BackKeyHandler::RemoveBackAction(const eng::Action& action) {
  for (auto it = backActions_.begin(); it != backActions_.end(); ++it) {
    if (it->SameAs(action)) {
      backActions_.erase(it);
      return;
    }
  }
}

void BackKeyHandler::OnBackKey() {
  for (size_t i = 0; i < interceptors.size(); ++i) {
    const auto interceptor = interceptors[i];
    if (interceptor && interceptor()) return;
  }
  if (backActions_.empty()) return;
  const eng::Action top = backActions_.back();
  top();
}

}  // namespace game
