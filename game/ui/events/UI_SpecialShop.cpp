/*
 * Runs one timed offer, held as a product key and a deadline. SetShopdata starts it and ResetData
 * ends it; both refresh the menu button and switch the once-a-second tick. The tick writes the
 * remaining time and schedules the reset once the deadline has passed. The product is looked up by
 * key at each use instead of being kept, so an empty key means no offer everywhere. Opening the
 * popup without a product closes it again at once.
 */
#include "game/ui/events/UI_SpecialShop.h"

#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/SaveManager.h"
#include "game/shop/PackageProduct.h"
#include "game/shop/ShopProductLinks.h"

namespace game {

void UI_SpecialShop::Awake() {
  if (btnBuy) btnBuy->onClick.AddListener(eng::Bind<&UI_SpecialShop::OnClickBuy>(this));
  if (btnExit) btnExit->onClick.AddListener(eng::Bind<&UI_SpecialShop::Close>(this));
  if (btnClose) btnClose->onClick.AddListener(eng::Bind<&UI_SpecialShop::Close>(this));
}

PackageProduct* UI_SpecialShop::CurrentProduct() const {
  return productKey.empty() ? nullptr : ShopProductLinks::GetPackageProduct(productKey);
}

// The deadline itself still counts as running. After ResetData the deadline is MinValue, so a
// cleared offer also reads as expired.
bool UI_SpecialShop::IsExpired() const { return TimeUtil::Now() > deadline; }

// Both fields are stored before the check because IsExpired reads the deadline. An offer already
// over is wiped at once and never starts the tick.
void UI_SpecialShop::SetShopdata(const std::string& key, eng::DateTime end) {
  productKey = key;
  deadline = end;
  if (IsExpired()) {
    ResetData();
    return;
  }
  UpdateMenuButton();
  FollowSeconds(true);
}

void UI_SpecialShop::ResetData() {
  deadline = eng::DateTime::MinValue();
  productKey.clear();
  UpdateMenuButton();
  FollowSeconds(false);
}

void UI_SpecialShop::FollowSeconds(bool follow) {
  JTimeManager* time = JTimeManager::Find();
  if (!time) return;
  if (follow)
    seconds_ += time->onEventSecond.Subscribe(eng::Bind<&UI_SpecialShop::OnSecond>(this));
  else
    seconds_.Clear();
}

// Depends on the product and not on the key alone: a key the shop does not know hides the button
// while the key and deadline are kept.
void UI_SpecialShop::UpdateMenuButton() {
  NumberFormat::SetActiveIfChanged(Btn_Menu.Get(), CurrentProduct() != nullptr);
}

void UI_SpecialShop::OnSecond() {
  const std::string text = TimeUtil::GetRemainingText(deadline);
  // The popup's clock is written only while the popup is active, the menu button's on each tick.
  if (gameObject().activeSelf() && textTime) textTime->SetText(text);
  if (text_Btn_Time) text_Btn_Time->SetText(text);
  if (IsExpired())
    if (JCoroutineManager* routines = JCoroutineManager::Instance())
      routines->AddOnEventAfterFrame(eng::Bind<&UI_SpecialShop::ResetData>(this));
}

void UI_SpecialShop::OnEnable() {
  // Checked before the back action is pushed, so an opening without an offer leaves nothing on the
  // back stack.
  PackageProduct* product = CurrentProduct();
  if (!product) {
    gameObject().SetActive(false);
    return;
  }
  SetButtonsUsable(true);
  if (!on_back_stack_) {
    BackKeyHandler::Instance().PushBackAction(eng::Bind<&UI_SpecialShop::Close>(this));
    on_back_stack_ = true;
  }
  for (const auto& animation : animOut)
    if (animation) animation->PlayForward();
  UpdateUI(*product);
}

void UI_SpecialShop::UpdateUI(PackageProduct& product) {
  const JAds* ads = JAds::Find();
  // The ad-free label needs both: a product paid for by watching an ad, and a player whose ads are
  // free.
  NumberFormat::SetActiveIfChanged(decoTextAdsFree.Get(), product.GetPurchaseMethodKind() == PurchaseMethodKind::Ad &&
                                                              ads && ads->isFreeAds);
  if (textPrice) textPrice->SetText(product.GetPriceText());
  if (imagePrice) imagePrice->SetSprite(product.GetPriceIcon());
  // Slots pair with rewards by index and the spare ones are hidden: with five slots and three
  // rewards, slots 0 to 2 are filled and 3 and 4 go off.
  for (size_t j = 0; j < slot_Items.size(); ++j) {
    Slot_Item* slot = slot_Items[j].Get();
    if (!slot) continue;
    if (j < product.rewards.size()) {
      NumberFormat::SetActiveIfChanged(&slot->gameObject(), true);
      slot->UpdateUI(&product.rewards[j]);
    } else {
      NumberFormat::SetActiveIfChanged(&slot->gameObject(), false);
    }
  }
  // Fills in the remaining time now instead of leaving old text until the next tick.
  OnSecond();
}

void UI_SpecialShop::OnClickBuy() {
  // The deadline is tested again here because the tick comes only once a second and its reset
  // later still, so a press can arrive in between.
  if (IsExpired()) {
    ResetData();
    Close();
    JCore_UI::ShowNotice(kExpired);
    return;
  }
  if (PackageProduct* product = CurrentProduct()) product->Buy(eng::Bind<&UI_SpecialShop::OnPurchaseDone>(this));
}

// Passed to Buy as its callback; clearing the key here is what limits an offer to one purchase.
void UI_SpecialShop::OnPurchaseDone() { ResetData(); }

void UI_SpecialShop::SetButtonsUsable(bool usable) {
  for (eng::Button* b : {btnBuy.Get(), btnExit.Get(), btnClose.Get()})
    if (b) b->SetInteractable(usable);
}

void UI_SpecialShop::Close() {
  SetButtonsUsable(false);
  if (on_back_stack_) {
    BackKeyHandler::Instance().RemoveBackAction(eng::Bind<&UI_SpecialShop::Close>(this));
    on_back_stack_ = false;
  }
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  // On the framework's routines, so that it runs even once this object is hidden.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutine(NumberFormat::DelayedCall(eng::Bind<&UI_SpecialShop::Hide>(this), kCloseSeconds));
  else
    Hide();
}

void UI_SpecialShop::Hide() { gameObject().SetActive(false); }

void UI_SpecialShop::SaveData() {
  std::string text;
  // An expired offer is saved as no offer, even if its reset has not run yet.
  if (!productKey.empty() && !IsExpired()) text = productKey + "#" + TimeUtil::ToSaveText(deadline);
  SaveManager::Instance().registry.SetText(kSaveKey, text);
}

void UI_SpecialShop::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(kSaveKey);
  const auto parts = TextUtil::Split(text, '#');
  // Without a '#' there is no deadline to read, so the offer is cleared. Product keys must not
  // contain '#', as parts[1] is taken as the deadline.
  if (parts.size() < 2) {
    ResetData();
    return;
  }
  // Going through SetShopdata drops an offer that ran out while the game was closed.
  SetShopdata(std::string(parts[0]), TimeUtil::ParseSaveText(parts[1]));
}

void UI_SpecialShop::OnDestroy() {
  seconds_.Clear();
  if (on_back_stack_) BackKeyHandler::Instance().RemoveBackAction(eng::Bind<&UI_SpecialShop::Close>(this));
}

}  // namespace game
