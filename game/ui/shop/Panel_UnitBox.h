#pragma once
// The unit box page of the shop: the three mercenary box products in shop slots, the box's draw level
// with its progress bar, the grade chances of the current level and a text of the chances of every
// level. Where the level can rise no more the bar is full and reads "MaxLevel".
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shop/GradeRatePackage.h"
#include "game/ui/animations/UI_Animation_SequentialOpen.h"
#include "game/ui/shop/Slot_ShopItem.h"

namespace game {

class Btn_Tuto_UnitBox;

class Panel_UnitBox : public eng::Component {
  ENG_COMPONENT(Panel_UnitBox)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::sliderLevel, &Self::textLevel, &Self::textSlider, &Self::gradeRate, &Self::slots_Normal,
      &Self::Panel_Rate, &Self::text_RateInfo, &Self::buttonTutorial, &Self::buttonTutorial_5,
      &Self::btn_Buy10, &Self::btn_Buy100, &Self::animationSequentialOpen);
  }

  // The guide step after which the page opens with its animation.
  static constexpr int32_t kAnimationStep = 60;

  eng::Ref<eng::Slider> sliderLevel;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::TextBase> textSlider;
  eng::Ref<GradeRatePackage> gradeRate;
  std::vector<eng::Ref<Slot_ShopItem>> slots_Normal;
  eng::Ref<eng::SceneObject> Panel_Rate;
  eng::Ref<eng::TextBase> text_RateInfo;
  eng::Ref<Btn_Tuto_UnitBox> buttonTutorial;
  eng::Ref<Btn_Tuto_UnitBox> buttonTutorial_5;
  eng::Ref<eng::Button> btn_Buy10;
  eng::Ref<eng::Button> btn_Buy100;
  eng::Ref<UI_Animation_SequentialOpen> animationSequentialOpen;

  void UpdateUI();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
