#pragma once
// The weapon screen as the upgrade popup sees it: it redraws after every attempt. The screen plugs
// itself in as a component with this interface; until then the popup's field is empty.
namespace game {

class IWeaponScreen {
 public:
  virtual ~IWeaponScreen() = default;
  virtual void UpdateUI() = 0;
};

}  // namespace game
