#pragma once
// What one press of the back key does: interceptors are asked first (the first that answers true
// uses the press up); otherwise the top close action runs and stays on the stack (its screen
// removes it when it closes).
#include <functional>
#include <vector>

#include "engine/event/Callback.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class BackKeyHandler : public Singleton<BackKeyHandler>, public eng::Lifetime {
 public:
  BackKeyHandler();

  std::vector<std::function<bool()>> interceptors;

  void PushBackAction(eng::Action action);
  void RemoveBackAction(const eng::Action& action);
  void OnBackKey();
  const std::vector<eng::Action>& backActions() const { return back_actions_; }

 private:
  std::vector<eng::Action> back_actions_;
};

}  // namespace game
