#pragma once
// The special offer: a package product sold for a limited time. While an offer runs a town menu button
// shows the time left and opens this popup, which lists the package's items, shows the price and buys
// it. The offer ends at its deadline (found by the once-a-second tick and applied after the frame),
// after one purchase, or at a buy press past the deadline. Saved under key 506 as
// "key#yyyy-MM-dd-HH-mm-ss", or nothing while no offer runs. Nothing in the game starts an offer yet:
// SetShopdata is the entry, and only a load calls it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DateTime.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/save/SaveKeys.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class PackageProduct;

class UI_SpecialShop : public eng::Component, public ISaveFile {
  ENG_COMPONENT(UI_SpecialShop)

 public:
  static constexpr int32_t kSaveKey = SaveKeys::SpecialShop;
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr const char* kExpired = "구매 기한이 종료되었습니다";

  UI_SpecialShop() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::slot_Items, &Self::textTime, &Self::text_Btn_Time, &Self::btnBuy,
      &Self::imagePrice, &Self::textPrice, &Self::btnExit, &Self::btnClose, &Self::decoTextAdsFree,
      &Self::Btn_Menu);
  }

  std::string productKey;
  eng::DateTime deadline = eng::DateTime::MinValue();
  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  std::vector<eng::Ref<Slot_Item>> slot_Items;
  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::TextBase> text_Btn_Time;
  eng::Ref<eng::Button> btnBuy;
  eng::Ref<eng::Image> imagePrice;
  eng::Ref<eng::TextBase> textPrice;
  eng::Ref<eng::Button> btnExit;
  eng::Ref<eng::Button> btnClose;
  eng::Ref<eng::SceneObject> decoTextAdsFree;
  eng::Ref<eng::SceneObject> Btn_Menu;

  // The package the key names, or null (no offer, or no such package).
  PackageProduct* CurrentProduct() const;
  bool IsExpired() const;

  void SetShopdata(const std::string& key, eng::DateTime end);
  void ResetData();
  void UpdateUI(PackageProduct& product);
  void OnSecond();
  void OnClickBuy();
  void OnPurchaseDone();
  void Close();
  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_SpecialShop"; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void UpdateMenuButton();
  void SetButtonsUsable(bool usable);
  void Hide();
  void FollowSeconds(bool follow);

  eng::Subscriptions seconds_;  // the clock's seconds while a product is on offer
  bool on_back_stack_ = false;
};

}  // namespace game
