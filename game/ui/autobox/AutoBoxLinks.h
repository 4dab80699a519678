#pragma once
// What the automatic box opener asks of the screens around it: the box animation it plays for every
// round, and the weapon box detail screen that holds it (its weapon screen and its upgrade mode). The
// screens implement these; the panel finds the detail screen in the UI manager's UI_WeaponBox_Detail
// and the animation in its boxAnimation field. Without them a round plays nothing and waits no time,
// and the weapon screen is neither hidden nor opened.
namespace game {

class EquipBoxManager;

class IBoxAnimation {
 public:
  virtual ~IBoxAnimation() = default;
  // Shake and scale; with the slide flag the slide plays at the end as well.
  virtual void PlayAnimation(bool slide) = 0;
  // Seconds after the start at which the box is at its largest (the boxes are spent then).
  virtual float GetScaleUpInsertTime() const = 0;
  // Seconds the whole animation plays.
  virtual float GetPlayTime() const = 0;
};

class IAutoBoxDetailScreen {
 public:
  virtual ~IAutoBoxDetailScreen() = default;
  // Hides the detail screen's weapon screen (ui_Weapon).
  virtual void HideWeaponScreen() = 0;
  // The value of ToggleUpgradeMode.
  virtual bool IsUpgradeMode() const = 0;
  // OpenUI of the weapon screen: shows the first waiting item beside the worn one.
  virtual void OpenWeaponScreen() = 0;
};

// The running game's parts the opener reads; null while missing.
class AutoBoxLinks {
 public:
  // The weapon box manager of the game manager's player.
  static EquipBoxManager* Bag();
  // The UI manager's UI_WeaponBox_Detail, when it is one.
  static IAutoBoxDetailScreen* DetailScreen();
};

}  // namespace game
