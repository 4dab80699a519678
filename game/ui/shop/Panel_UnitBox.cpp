/*
 * Fills the unit box page. The products go into their slots once on awake, along with the rate
 * text built from fixed type lines and the per-level grade table; level, bar and grade chances are
 * read again from the shared progress on each enable or UpdateUI call.
 */
#include "game/ui/shop/Panel_UnitBox.h"

#include <string>

#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopLinks.h"
#include "game/shop/UnitBoxProduct.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/ui/shop/BoxRateText.h"

namespace game {

void Panel_UnitBox::Awake() {
  animationSequentialOpen = gameObject().GetComponent<UI_Animation_SequentialOpen>();
  if (ShopDataManager* shop = ShopLinks::ShopData())
    for (size_t i = 0; i < shop->unitBoxes.size() && i < slots_Normal.size(); ++i)
      if (slots_Normal[i]) slots_Normal[i]->SetSlot(shop->unitBoxes[i].get());
  UpdateUI();
  static const std::string kTypeLines[] = {"라이플 : 25%\n", "샷건 : 25%\n", "스나이퍼 : 25%\n",
                                           "바주가 : 25%\n"};
  if (text_RateInfo)
    text_RateInfo->SetText(BoxRateText::Build(kTypeLines, UnitBoxProgress::GradeRatesByLevel));
}

void Panel_UnitBox::OnEnable() {
  UpdateUI();
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  // A missing tutorial manager counts as the step being done; with a manager, the page appears
  // without its animation until then.
  if (animationSequentialOpen && (!tutorial || tutorial->IsStepDone(kAnimationStep)))
    animationSequentialOpen->PlayAnimation();
}

void Panel_UnitBox::UpdateUI() {
  const UnitBoxProgress& progress = UnitBoxProduct::Progress();
  if (gradeRate) gradeRate->SetRate(progress.GetGradeRates());
  BoxRateText::ShowLevel(progress, textLevel.Get(), textSlider.Get(), sliderLevel.Get());
}

}  // namespace game
