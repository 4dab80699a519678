#pragma once
// The holder of the sale's presentation on the main canvas, reached as UI_Manager.UI_Animations: the
// dia gain text and icon burst of the weapon box detail screen, and the dia and bolt gain texts and
// icon burst of the town. It is what the equipment box manager shows a sale on: from its creation it
// stands in the manager's view slot, with the detail screen counting as shown only while the UI
// manager's UI_WeaponBox_Detail is.
#include <string>

#include "engine/scene/Component.h"
#include "game/data/equipment/EquipBoxViews.h"
#include "game/ui/animations/ItemSellAnimation.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"

namespace game {

class UI_Animations : public eng::Component, public IEquipBoxViews {
  ENG_COMPONENT(UI_Animations)

 public:
  eng::Ref<UI_SlideTextAwayDisplay> mainBoxGetDia;
  eng::Ref<UI_SlideTextAwayDisplay> townBoxGetDia;
  eng::Ref<UI_SlideTextAwayDisplay> townBoxGetBolt;
  eng::Ref<ItemSellAnimation> sellAnimation_Box;
  eng::Ref<ItemSellAnimation> sellAnimation_Town;

  bool IsWeaponBoxDetailShowing() const override;
  // An empty field plays nothing.
  void PlayAnmation(SlideText display, const std::string& text) override;
  void PlayAnimation(SellAnimation animation) override;

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::mainBoxGetDia, &Self::townBoxGetDia, &Self::townBoxGetBolt, &Self::sellAnimation_Box,
      &Self::sellAnimation_Town);
  }
};

}  // namespace game
