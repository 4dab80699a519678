// The screens that sell the passes and the special offer find them in the game manager's catalogue.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/managers/GameManager.h"
#include "game/shop/OneTimeProduct.h"
#include "game/shop/PackageProduct.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopProductLinks.h"

namespace game {
namespace {

// Get must look the catalogue up again when it is called: it returns null before the game manager
// is built and the manager's own catalogue afterwards. The one-time and package lookups stay
// separate, so a key of one group gives null in the other.
TEST(ShopProductLinksTest, TheCatalogueAnswersThePassAndOfferKeys) {
  eng::TestWorld world;
  // Has to run before BuildGameManager, as there is no catalogue to find only until then.
  EXPECT_EQ(ShopProductLinks::Get(), nullptr) << "no game manager, no products";
  GameManager& game = content::BuildGameManager(world.world());
  auto* catalogue = dynamic_cast<ShopDataManager*>(game.ShopDataManager.get());
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(ShopProductLinks::Get(), catalogue);
  for (const char* key : {"pass_1", "pass_2"}) {
    SCOPED_TRACE(key);
    ASSERT_NE(ShopProductLinks::GetOneTimeProduct(key), nullptr);
    // Compares pointers, because a screen must get the very product the shop sells; a copy would
    // keep its own bought flag.
    EXPECT_EQ(ShopProductLinks::GetOneTimeProduct(key), catalogue->GetOneTimeProduct(key));
  }
  ASSERT_NE(ShopProductLinks::GetPackageProduct("special_1"), nullptr);
  EXPECT_EQ(ShopProductLinks::GetPackageProduct("special_1"), catalogue->GetBundleProduct("special_1"));
  EXPECT_EQ(ShopProductLinks::GetOneTimeProduct("special_1"), nullptr);
  EXPECT_EQ(ShopProductLinks::GetPackageProduct("pass_9"), nullptr);
}

}  // namespace
}  // namespace game
