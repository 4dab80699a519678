#pragma once
// What the equipment box manager shows on the screens: whether the weapon box detail screen
// (UI_Manager.UI_WeaponBox_Detail) is showing, and the sale's gain texts and sell animations on the UI
// manager's UI_Animations. UI_Animations plugs itself in when it is created; without it, and once its
// owner is gone, there is none: the detail screen counts as hidden and nothing is played.
#include <string>

#include "engine/event/Callback.h"

namespace game {

class IEquipBoxViews {
 public:
  // The UI_SlideTextAwayDisplay fields of UI_Animations.
  enum class SlideText { mainBoxGetDia, townBoxGetDia, townBoxGetBolt };
  // The ItemSellAnimation fields of UI_Animations.
  enum class SellAnimation { sellAnimation_Box, sellAnimation_Town };

  virtual ~IEquipBoxViews() = default;
  virtual bool IsWeaponBoxDetailShowing() const = 0;
  // PlayAnmation of the display with the text, sliding up.
  virtual void PlayAnmation(SlideText display, const std::string& text) = 0;
  // PlayAnimation of the sell animation.
  virtual void PlayAnimation(SellAnimation animation) = 0;
};

// The calls through the slot: nothing (false) without views, and a view that fails is logged and
// counts as hidden, so the box flow goes on.
class EquipBoxViews {
 public:
  // Null when none is plugged in or its owner is gone.
  static IEquipBoxViews* Get();
  static void Set(IEquipBoxViews* views, eng::CallbackOwner owner);

  static bool IsWeaponBoxDetailShowing();
  static void PlayAnmation(IEquipBoxViews::SlideText display, const std::string& text);
  static void PlayAnimation(IEquipBoxViews::SellAnimation animation);
};

}  // namespace game
