#pragma once
// The shop's catalogue: every product of the game, made once when the game manager is made and kept
// for the whole run. The set-up at the game's start registers the products that remember a purchase
// (the daily products, none so far, and the four one-time products) for saving and resets the daily
// products at every day change. Screens read the arrays and ask for products by key.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Callback.h"
#include "game/data/shop/IShopDataManager.h"
#include "game/shop/DailyLimitedProduct.h"
#include "game/shop/DiamondPack.h"
#include "game/shop/OneTimeProduct.h"
#include "game/shop/PackageProduct.h"
#include "game/shop/ShopProductLinks.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/shop/UnitBoxProduct.h"

namespace game {

class ShopDataManager : public IShopDataManager, public IShopProducts, public eng::Lifetime {
 public:
  using SupplyBoxes = std::array<std::unique_ptr<SupplyBoxProduct>, 3>;

  ShopDataManager();
  ShopDataManager(const ShopDataManager&) = delete;
  ShopDataManager& operator=(const ShopDataManager&) = delete;

  // Registers the daily and one-time products for saving (in catalogue order) and follows the day
  // change of the time manager. Once.
  void Init() override;
  void OnDayChanged();

  // A one-time product under the key that is bought; false for any other key.
  bool IsProductBought(const std::string& key) const override;
  // Null for a key without one.
  OneTimeProduct* GetOneTimeProduct(const std::string& key) const;
  PackageProduct* GetBundleProduct(const std::string& key) const;
  // The same lookups for the screens that find products through the shop's links.
  OneTimeProduct* GetOneTimeProduct(const std::string& key) override {
    return static_cast<const ShopDataManager&>(*this).GetOneTimeProduct(key);
  }
  PackageProduct* GetPackageProduct(const std::string& key) override { return GetBundleProduct(key); }
  // The supply boxes of kind 1, 2 or 3 (30, 150 and 1500 draws); empty for any other kind.
  std::span<const std::unique_ptr<SupplyBoxProduct>> GetProducts(int kind) const;

  std::vector<std::unique_ptr<DailyLimitedProduct>> dailyProducts;
  SupplyBoxes combatSupplyBoxes;
  SupplyBoxes necessitySupplyBoxes;
  SupplyBoxes consumableSupplyBoxes;
  std::array<std::unique_ptr<UnitBoxProduct>, 3> unitBoxes;
  std::array<std::unique_ptr<DiamondPack>, 3> diamondProducts;
  // In catalogue order: "ads_skip", "auto_bonus", "pass_1", "pass_2".
  std::vector<std::pair<std::string, std::unique_ptr<OneTimeProduct>>> oneTimeProducts;
  std::vector<std::pair<std::string, std::unique_ptr<PackageProduct>>> bundleProducts;

 private:
  bool initialised_ = false;
};

}  // namespace game
