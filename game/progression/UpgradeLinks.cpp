/*
 * Static helpers that give level-up rows and mode buttons one common look; they keep no state and
 * skip null widgets. A row is drawn by either ShowPrice or ShowMax, and each sets text, colour,
 * gauge and button so that nothing of the other remains.
 */
#include "game/progression/UpgradeLinks.h"

#include "game/data/core/AtlasRegistry.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/ItemRef.h"
#include "game/data/tutorial/TutorialViews.h"

namespace game {

std::string UpgradeLinks::ModeLabel(int32_t mode) {
  switch (mode) {
    case 0:
      return "레벨업 +1";
    case 1:
      return "레벨업 +10";
    case 2:
      return "레벨업 Next";
    default:
      // The empty text tells the SetLevelUpMode callers to keep their present label.
      return "";
  }
}

bool UpgradeLinks::TutorialForced() {
  const ITutorialBox* box = TutorialViews::Box();
  return box && box->Forced();
}

void UpgradeLinks::SetButtonSprite(eng::Image* image, const std::string& name) {
  if (image)
    image->SetSprite(AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller, name));
}

void UpgradeLinks::SetItemIcon(eng::Image* image, int32_t item_code) {
  if (!image) return;
  // The amount of 0 is irrelevant, as the object is built just to look up the item. An unknown
  // item leaves the image unchanged.
  if (auto ref = ItemAmount(item_code, 0, false).GetItemRef()) image->SetSprite(ref->GetIcon());
}

bool UpgradeLinks::ShowPrice(eng::TextBase* cost, eng::Slider* gauge, eng::Component* button, const ItemAmount& price) {
  if (cost) cost->SetText(NumberFormat::FormatShort(price.GetAmount()));
  if (gauge) gauge->SetValue(static_cast<float>(price.GetHeldAmount() / price.GetAmount()));
  // Button and colour follow this check and not the gauge, whose quotient is not clamped here.
  const bool affordable = InventoryManager::Instance().HasEnough(price);
  if (button) button->SetEnabled(affordable);
  if (cost) cost->SetColor(affordable ? eng::Color::White() : kRedPrice);
  return affordable;
}

void UpgradeLinks::ShowMax(eng::TextBase* cost, eng::Slider* gauge, eng::Component* button, const std::string& text) {
  if (cost) {
    cost->SetText(text);
    cost->SetColor(eng::Color::White());
  }
  if (gauge) gauge->SetValue(0);
  if (button) button->SetEnabled(false);
}

}  // namespace game
