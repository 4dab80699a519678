#pragma once
// What the UI manager calls on the screens it holds as plain components: each screen that has work at
// the manager's start implements the matching interface. A screen field that is empty, or holds a
// screen without the interface, is passed over.
#include "engine/scene/Component.h"

namespace game {

class ISaveFile;

// A screen with an initialiser the manager runs at start.
class IUiInit {
 public:
  virtual ~IUiInit() = default;
  virtual void Init() = 0;
};

// The bonus box screen: its automatic bonus store is saved.
class IBonusBoxScreen {
 public:
  virtual ~IBonusBoxScreen() = default;
  virtual ISaveFile* RewardsAutoBonus() = 0;
};

// The weapon box detail screen: its automatic box panel is initialised once; its new weapon screen,
// hidden until the first box opens, is initialised at start and every frame (it follows the player's
// equipment, which may come later).
class IWeaponBoxDetailScreen {
 public:
  virtual ~IWeaponBoxDetailScreen() = default;
  virtual IUiInit* AutoBoxPanel() = 0;
  virtual IUiInit* WeaponScreen() { return nullptr; }
};

// The interface of the screen a field holds, or null.
template <class I>
I* ScreenAs(const eng::Ref<eng::Component>& screen) {
  return screen ? dynamic_cast<I*>(screen.Get()) : nullptr;
}

}  // namespace game
