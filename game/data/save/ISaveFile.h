#pragma once
// Every object whose state is saved: it writes its texts into the save-file registry (SaveData) and
// rebuilds itself from them (LoadData). The registry keeps owners by weak identity, so an owner that
// dies is skipped rather than called.
#include <string>

#include "engine/event/Callback.h"

namespace game {

class ISaveFile : public eng::Lifetime {
 public:
  virtual void SaveData() = 0;
  virtual void LoadData() = 0;
  // The text in logs; the class name unless the owner says otherwise.
  virtual std::string ToString() const;
};

}  // namespace game
