/*
 * Builds and owns the shop's products, and answers lookups by key or by box kind. The constructor
 * only creates objects; Init then connects them to saving and to the day change, so it has to run
 * before stored purchases can reach them. Lookups return plain pointers or views into the
 * manager's own lists, which callers must not delete or keep beyond its life.
 */
#include "game/shop/ShopDataManager.h"

#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/units/UnitBoxInfo.h"
#include "game/managers/SaveManager.h"

namespace game {

namespace {
// Each call makes three new boxes, so no two kinds share a product object.
ShopDataManager::SupplyBoxes MakeSupplyBoxes(int kind) {
  return {std::make_unique<SupplyBoxProduct>(kind, 30), std::make_unique<SupplyBoxProduct>(kind, 150),
          std::make_unique<SupplyBoxProduct>(kind, 1500)};
}
}  // namespace

ShopDataManager::ShopDataManager() {
  // The order of these entries is also the order in which Init registers them. Each lookup key
  // here equals the product's store key, but they are separate strings and must be changed
  // together.
  oneTimeProducts.emplace_back("ads_skip", std::make_unique<AdsRemovalProduct>());
  oneTimeProducts.emplace_back("auto_bonus", std::make_unique<AutoBonusProduct>());
  oneTimeProducts.emplace_back(
      "pass_1", std::make_unique<OneTimeProduct>("시간 가속패스", "최대 도달 거리에 따른\n타이머 지급",
                                                 "pass_1", SaveKeys::ProductPass1));
  oneTimeProducts.emplace_back(
      "pass_2", std::make_unique<OneTimeProduct>("다이아 패스", "최대 도달 거리에 따른\n다이아 지급",
                                                 "pass_2", SaveKeys::ProductPass2));
  bundleProducts.emplace_back(
      "special_1",
      std::make_unique<PackageProduct>("다이아 패스",
                                       std::vector<ItemAmount>{ItemAmount(ItemCodes::Dia, 100000, false),
                                                               ItemAmount(ItemCodes::Timer, 100, false),
                                                               ItemAmount(ItemCodes::Soul, 100000, false)},
                                       std::make_shared<StorePayment>("special_1")));
  combatSupplyBoxes = MakeSupplyBoxes(1);
  necessitySupplyBoxes = MakeSupplyBoxes(2);
  consumableSupplyBoxes = MakeSupplyBoxes(3);
  const UnitBoxInfo& normal = UnitBoxInfo::Normal();
  unitBoxes = {std::make_unique<UnitBoxProduct>(normal, 10), std::make_unique<UnitBoxProduct>(normal, 50),
               std::make_unique<UnitBoxProduct>(normal, 500)};
  // These amounts are the three that DiamondPack::GetTitle gives names of their own; another
  // amount would get the general title.
  diamondProducts = {std::make_unique<DiamondPack>(250000, "dia_250000"),
                     std::make_unique<DiamondPack>(900000, "dia_900000"),
                     std::make_unique<DiamondPack>(1500000, "dia_1500000")};
}

void ShopDataManager::Init() {
  if (initialised_) return;
  // Set before the work, so a second call neither registers the products again nor adds a second
  // day handler. It also means the time manager must exist by the first call, as a later one will
  // not subscribe.
  initialised_ = true;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  // Only daily products already in the list at this point are registered. The pointers stay valid
  // if the list grows later, because it holds the products through unique_ptr.
  for (auto& daily : dailyProducts) registry.Register(daily.get());
  for (auto& [key, product] : oneTimeProducts) registry.Register(product.get());
  if (JTimeManager* time = JTimeManager::Instance())
    time->OnEventDayAfter.Add(eng::Bind<&ShopDataManager::OnDayChanged>(this));
}

void ShopDataManager::OnDayChanged() {
  for (auto& daily : dailyProducts) daily->ResetCount();
}

// Looks only among the one-time products, so "special_1" gives false even after that package was
// bought.
bool ShopDataManager::IsProductBought(const std::string& key) const {
  const OneTimeProduct* product = GetOneTimeProduct(key);
  return product && product->IsPurchased();
}

// Compares keys one by one and returns the first match, so a duplicate key would hide the later
// product.
OneTimeProduct* ShopDataManager::GetOneTimeProduct(const std::string& key) const {
  for (const auto& [k, product] : oneTimeProducts)
    if (k == key) return product.get();
  return nullptr;
}

PackageProduct* ShopDataManager::GetBundleProduct(const std::string& key) const {
  for (const auto& [k, product] : bundleProducts)
    if (k == key) return product.get();
  return nullptr;
}

// The result is a view of the member array, not a copy; no ownership passes to the caller.
std::span<const std::unique_ptr<SupplyBoxProduct>> ShopDataManager::GetProducts(int kind) const {
  switch (kind) {
    case 1:
      return combatSupplyBoxes;
    case 2:
      return necessitySupplyBoxes;
    case 3:
      return consumableSupplyBoxes;
    default:
      return {};
  }
}

}  // namespace game
