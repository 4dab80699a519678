#pragma once
// The game-wide save manager, a plain singleton: it owns the one save-file registry that every saved
// object registers with and that the save cycle captures and applies.
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveFileRegistry.h"

namespace game {

class SaveManager : public Singleton<SaveManager> {
 public:
  SaveFileRegistry registry;
};

}  // namespace game
