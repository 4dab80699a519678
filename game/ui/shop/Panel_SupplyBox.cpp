/*
 * Fills the supply box page from the selected tab. The tab index gives the box type, which picks
 * both the products for the slots and the progress record for level and rates. A tab change
 * refills slots and figures, while enabling the page refreshes only the figures, so the slots
 * depend on the tab callback having run.
 */
#include "game/ui/shop/Panel_SupplyBox.h"

#include <string>

#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopLinks.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/ui/shop/BoxRateText.h"

namespace game {

// Tabs count from 0 and types from 1. Without a controller this gives type 1; an index of -1 gives
// 0, which UpdateUI turns away.
int Panel_SupplyBox::SelectedType() const {
  return (tap_Controller ? tap_Controller->SelectedIndex() : 0) + 1;
}

void Panel_SupplyBox::Awake() {
  animationSequentialOpen = gameObject().GetComponent<UI_Animation_SequentialOpen>();
  if (tap_Controller) tap_Controller->onIndexChange.Add(eng::Bind<&Panel_SupplyBox::OnTabChanged>(this));
  BuildRateText();
  if (buttonTutorial) NumberFormat::SetActiveIfChanged(&buttonTutorial->gameObject(), false);
}

void Panel_SupplyBox::OnEnable() {
  NumberFormat::SetActiveIfChanged(Panel_Rate.Get(), false);
  UpdateUI();
  if (animationSequentialOpen) animationSequentialOpen->PlayAnimation();
}

void Panel_SupplyBox::OnTabChanged() {
  FillSlots();
  UpdateUI();
  if (animationSequentialOpen) animationSequentialOpen->PlayAnimation();
}

void Panel_SupplyBox::FillSlots() {
  ShopDataManager* shop = ShopLinks::ShopData();
  if (!shop) return;
  const auto products = shop->GetProducts(SelectedType());
  for (size_t i = 0; i < products.size() && i < slots.size(); ++i)
    if (slots[i]) slots[i]->SetSlot(products[i].get());
}

void Panel_SupplyBox::UpdateUI() {
  const int type = SelectedType();
  if (type < 1 || type > 3) return;  // before the strip selects its first tab, or past the three types
  const SupplyBoxProgress& progress = SupplyBoxProgress::GetProgress(type);
  if (gradeRate) gradeRate->SetRate(progress.GetGradeRates());
  BoxRateText::ShowLevel(progress, textLevel.Get(), textSlider.Get(), sliderLevel.Get());
}

// Each rate is labelled by its index in kOrdinals, which holds five words, so InGradeRates must
// not have more than five entries.
void Panel_SupplyBox::BuildRateText() {
  static const char* const kOrdinals[] = {"첫번째", "두번째", "세번째", "네번째", "다섯번째"};
  std::vector<std::string> lines;
  for (size_t i = 0; i < SupplyBoxProgress::InGradeRates.size(); ++i)
    lines.push_back(eng::Format("{0} : {1}%\n", kOrdinals[i], SupplyBoxProgress::InGradeRates[i]));
  if (text_RateInfo) text_RateInfo->SetText(BoxRateText::Build(lines, SupplyBoxProgress::GradeRatesByLevel));
}

}  // namespace game
