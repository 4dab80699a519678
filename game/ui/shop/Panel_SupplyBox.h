#pragma once
// The supply box page of the shop: one tab per box type (tab 0, 1, 2 = type 1, 2, 3). For the selected
// type it shows the three products in shop slots, the type's draw level with its progress bar and the
// grade chances of the level; a rate text lists the chances of every level. The tutorial's free box
// button starts hidden.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shop/GradeRatePackage.h"
#include "game/ui/animations/UI_Animation_SequentialOpen.h"
#include "game/ui/shop/Slot_ShopItem.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

class Btn_Tuto_SupplyBox;

class Panel_SupplyBox : public eng::Component {
  ENG_COMPONENT(Panel_SupplyBox)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::sliderLevel, &Self::textLevel, &Self::textSlider, &Self::tap_Controller, &Self::slots,
      &Self::gradeRate, &Self::Panel_Rate, &Self::text_RateInfo, &Self::buttonTutorial, &Self::btnBuy_30,
      &Self::btnBuy_300, &Self::animationSequentialOpen);
  }

  eng::Ref<eng::Slider> sliderLevel;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::TextBase> textSlider;
  eng::Ref<JTap_Controller> tap_Controller;
  std::vector<eng::Ref<Slot_ShopItem>> slots;
  eng::Ref<GradeRatePackage> gradeRate;
  eng::Ref<eng::SceneObject> Panel_Rate;
  eng::Ref<eng::TextBase> text_RateInfo;
  eng::Ref<Btn_Tuto_SupplyBox> buttonTutorial;
  eng::Ref<eng::Button> btnBuy_30;
  eng::Ref<eng::Button> btnBuy_300;
  eng::Ref<UI_Animation_SequentialOpen> animationSequentialOpen;

  // The box type of the selected tab.
  int SelectedType() const;
  void UpdateUI();

  void Awake() override;
  void OnEnable() override;

 private:
  void OnTabChanged();
  void FillSlots();
  void BuildRateText();
};

}  // namespace game
