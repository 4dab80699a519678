#pragma once
// The weapon screen as the upgrade popup and the equipment screen see it: it redraws after every
// attempt and opens on the first waiting item. The screen plugs
// itself in as a component with this interface; until then the popup's field is empty.
namespace game {

class IWeaponScreen {
 public:
  virtual ~IWeaponScreen() = default;
  virtual void UpdateUI() = 0;
  // Shows the first waiting item beside the worn one; the popup never calls it.
  virtual void OpenUI() {}
};

}  // namespace game
