#pragma once
// The display options of the settings screen in the save cycle, under key 500: the damage-number
// flag, "_", the hit-effects flag ("1" on, "0" off; a new player's text is "1_1"). The fire-effects
// flag is not saved: it follows the hit-effects flag, as the settings toggle sets both. A text that
// does not split into two pieces turns both saved options on.
#include <string>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class OptionsSaveFile : public Singleton<OptionsSaveFile>, public ISaveFile {
 public:
  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "OptionsSaveFile"; }
};

}  // namespace game
