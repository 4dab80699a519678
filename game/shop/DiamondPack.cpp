/*
 * Sells diamonds through a store payment, with the amount driving everything the player sees and
 * gets. Title, description, icon name and granted item all derive from that one number, and the
 * description is reused in the notice after the purchase.
 */
#include "game/shop/DiamondPack.h"

#include <memory>
#include <vector>

#include "game/core/JCore_UI.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"

namespace game {

// Amount and store key arrive separately and nothing here compares them, so the caller must pass a
// matching pair.
DiamondPack::DiamondPack(int32_t amount, std::string productKey)
    : ShopProduct(std::make_shared<StorePayment>(std::move(productKey))), amount(amount) {}

std::string DiamondPack::GetTitle() const {
  switch (amount) {
    case 250000:
      return "다이아 주머니";
    case 900000:
      return "다이아 상자";
    case 1500000:
      return "다이아 금고";
    default:
      return "다이아 " + NumberFormat::FormatComma(amount);
  }
}

std::string DiamondPack::GetDescription() const {
  return "다이아 " + NumberFormat::FormatComma(amount) + "개";
}

void DiamondPack::Grant() {
  const std::vector<ItemAmount> items = {ItemAmount(ItemCodes::Dia, amount, false)};
  InventoryManager::Instance().InsertAll(items);
  JCore_UI::ShowNotice(GetDescription() + "를 획득하였습니다", eng::LogLevel::Info);
}

// The amount is written without separators, as in "shop_dia_250000"; a pack with a new amount
// needs a sprite of that name in the atlas.
eng::SpritePtr DiamondPack::GetProductIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller,
                                             "shop_dia_" + std::to_string(amount));
}

}  // namespace game
