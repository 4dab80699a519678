#pragma once
// Store products bought once and owned from then on: the two passes, the ads-removal package and the
// automatic supply-plane collection. Ownership is saved under the product's key as "1" or "0".
#include <cstdint>
#include <string>

#include "game/data/save/ISaveFile.h"
#include "game/data/shop/ShopProduct.h"

namespace game {

class OneTimeProduct : public ShopProduct, public ISaveFile {
 public:
  static constexpr const char* kBoughtText = "구매 완료";
  static constexpr const char* kSuccessSuffix = " 구매에 성공하였습니다";

  OneTimeProduct(std::string name, std::string info, std::string productKey, int32_t saveKey);

  std::string GetTitle() const override { return name; }
  eng::Color GetSlotColor() const override { return {1, 1, 1, 1}; }
  // "구매 완료" once bought, else the store price.
  std::string GetPriceText() const override;

  bool IsPurchased() const { return isPurchased; }
  void SaveData() override;
  // Nothing saved reads as not bought; otherwise bought exactly for "1".
  void LoadData() override;
  std::string ToString() const override { return "OneTimeProduct " + name; }

  const std::string name;
  const std::string info;
  const int32_t saveKey;
  bool isPurchased = false;

 protected:
  bool IsAvailable() const override { return !isPurchased; }
  std::string GetProductSlotText() const override { return info; }
  // Marks it bought and shows the name + " 구매에 성공하였습니다".
  void Grant() override;
  eng::SpritePtr GetProductIcon() const override { return nullptr; }
};

// "ads_skip": 150,000 diamonds, and every rewarded advertisement counts as watched while owned.
class AdsRemovalProduct : public OneTimeProduct {
 public:
  AdsRemovalProduct();
  void LoadData() override;
  // The advertising service's free mode follows ownership.
  void SyncFreeAds();

 protected:
  void Grant() override;
};

// "auto_bonus": 1,000 timers, and the supply plane pays out without a tap while owned.
class AutoBonusProduct : public OneTimeProduct {
 public:
  AutoBonusProduct();

 protected:
  void Grant() override;
};

}  // namespace game
