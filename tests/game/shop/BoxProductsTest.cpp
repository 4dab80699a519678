/*
 * Exercises the supply and unit boxes the shop sells, from the payment through the draws to the
 * results screen, and the catalogue lookups around them. A purchase takes diamonds, draws items or
 * units, adds one experience per draw to the progress of that box type, and fills the results the
 * box screen shows. Boxes of one type share a single progress, saved as text with the experience
 * first, then an underscore and the level. The tests load such a text to start just below a
 * threshold and read it back to check what a purchase left behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/core/JTimeManager.h"
#include "game/data/items/ItemPrice.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/supply/SupplyItem.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/shop/UnitBoxProduct.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game {
namespace {

struct BoxProductsTest : ShopFixture {
  // Counts the errors logged so far. Callers compare two counts, so entries from before the tested
  // step do not matter.
  int Errors() { return static_cast<int>(world.log().Texts(eng::LogLevel::Error).size()); }
};

SaveFileRegistry& Registry() { return SaveManager::Instance().registry; }

// Searches the names of the owners known to the save registry. The catalogue test uses it to check
// that a product was registered for saving, not just created.
bool IsOwner(const std::string& name) {
  for (const std::string& owner : Registry().OwnerNames())
    if (owner == name) return true;
  return false;
}

// The text has to be in the registry before LoadData runs, because the progress reads it from
// there under its own key. An empty text puts the progress back to level 0 with no experience.
void Load(BoxDrawProgress& progress, const std::string& text) {
  Registry().SetText(progress.saveKey, text);
  progress.LoadData();
}

// Saves first, since the registry would otherwise still hold the text of an earlier save or load.
std::string Saved(BoxDrawProgress& progress) {
  progress.SaveData();
  return Registry().GetText(progress.saveKey);
}

// Reads a product's price as an amount, and checks on the way that it is asked in diamonds not
// marked as paid.
double Cost(const ShopProduct& product) {
  auto* price = dynamic_cast<const ItemPrice*>(product.purchaseMethod.get());
  EXPECT_NE(price, nullptr);
  EXPECT_EQ(price->cost.GetItemCode(), ItemCodes::Dia);
  EXPECT_FALSE(price->cost.IsPaid());
  return price ? price->cost.GetAmount() : -1;
}

// Adds up the drawn amounts. Results are grouped by item or unit, so their number says nothing
// about how many draws were made.
int32_t Sum(const std::vector<BoxResult>& results) {
  int32_t sum = 0;
  for (const BoxResult& r : results) sum += r.DrawnAmount;
  return sum;
}

// The box costs 50 diamonds a draw, so 1500 draws take 75000 of the 80000 given. The first 1000
// draws fill level 0 and the other 500 remain as experience at level 1, which is saved as "500_1".
TEST_F(BoxProductsTest, BuyingTheBiggestSupplyBoxDrawsAndLevelsItsType) {
  SupplyBoxProduct& box = *Shop().combatSupplyBoxes[2];
  EXPECT_EQ(box.drawCount, 1500);
  EXPECT_EQ(Cost(box), 75000);
  EXPECT_EQ(Saved(box.progress), "0_0") << "a new type";
  Give(ItemCodes::Dia, 80000);
  BuyNow(box);
  EXPECT_EQ(Held(ItemCodes::Dia), 5000);
  EXPECT_EQ(box.progress.Level(), 1);
  EXPECT_EQ(box.progress.Exp(), 500);
  EXPECT_EQ(Saved(box.progress), "500_1");
  EXPECT_EQ(box.progress.saveKey, 71);
  EXPECT_TRUE(Box().gameObject().activeSelf()) << "the results are shown";

  // One result per distinct item, their counts summing to the draws; the items took every piece.
  const std::vector<BoxResult>& results = Box().Results();
  EXPECT_EQ(Sum(results), 1500);
  std::set<std::string> names;
  int32_t pieces = 0;
  for (const BoxResult& r : results) {
    EXPECT_TRUE(names.insert(r.Name).second) << r.Name;
    EXPECT_FALSE(r.IsUnit);
  }
  // Count and level are added because a piece spent on raising an item's level has left its count.
  // The sum matches the draws only if no piece was lost on the way.
  for (SupplyItem* item : Supplies().GetItems(1)) pieces += item->count + item->level;
  EXPECT_EQ(pieces, 1500);
  EXPECT_EQ(Box().textReBuy_Info->text(), "추가 뽑기 x1,500");
  EXPECT_EQ(Box().textReBuy_Cost->text(), box.GetPriceText());
}

// The diamonds cover exactly two boxes of 30 draws at 1500 each. The second purchase goes through
// the button on the results screen, so 60 experience proves that it bought the same box again.
TEST_F(BoxProductsTest, BuyAgainBuysTheSameBoxWhileTheScreenStaysUp) {
  SupplyBoxProduct& box = *Shop().consumableSupplyBoxes[0];
  Give(ItemCodes::Dia, 2 * 1500);
  BuyNow(box);
  // Gives the results sequence time to finish; the buy-again button does not take a press before
  // that.
  world.RunFor(3);
  const std::string rebuy = std::string(kBox) + "btnReBuy";
  EXPECT_EQ(ui.Text(rebuy + "/textReBuy_Info"), "추가 뽑기 x30");
  EXPECT_EQ(ui.Text(rebuy + "/textReBuy_Cost"), box.GetPriceText());
  ASSERT_TRUE(ui.Click(rebuy));
  world.RunFrames(3);
  EXPECT_EQ(Held(ItemCodes::Dia), 0);
  EXPECT_EQ(box.progress.Exp(), 60);
  // The screen was up: the close button stays, the buy-again button waits for the new sequence.
  EXPECT_TRUE(Box().btnClose->gameObject().activeSelf());
  EXPECT_TRUE(Box().btnReBuy->gameObject().activeSelf());
  EXPECT_FALSE(Box().btnReBuy->interactable());
  world.RunFor(3);
  EXPECT_FALSE(Box().btnReBuy->interactable()) << "no diamonds left for a third";
}

// Level 0 needs 1000 draws: 999 leave it unchanged, and the next one raises the level and sets the
// experience back to 0. At level 19 there is no next level, so experience just keeps growing, from
// 5000 to 5003 here. The total adds the thresholds already passed to the current experience:
// 327500 + 5003 = 332503.
TEST_F(BoxProductsTest, SupplyLevelsRiseOnlyAtTheirThresholds) {
  SupplyBoxProgress& progress = SupplyBoxProgress::GetProgress(2);
  for (int i = 0; i < 999; ++i) progress.AddDrawExp();
  // A bought box counts each draw after drawing it, so the 1000th draw still has level 0's weights.
  EXPECT_EQ(progress.Level(), 0);
  EXPECT_EQ(progress.GetGradeRates()[0], 88.0f);
  progress.AddDrawExp();
  EXPECT_EQ(progress.Level(), 1);
  EXPECT_EQ(progress.Exp(), 0);
  EXPECT_EQ(progress.TotalDraws(), 1000);

  Load(progress, "5000_19");
  for (int i = 0; i < 3; ++i) progress.AddDrawExp();
  EXPECT_EQ(progress.Level(), 19);
  EXPECT_EQ(progress.Exp(), 5003);
  EXPECT_EQ(progress.TotalDraws(), 332503);
  EXPECT_FALSE(progress.HasNextLevel());
}

// A supply box whose draw runs at once, without the payment's frames.
struct DrawNow : SupplyBoxProduct {
  using SupplyBoxProduct::Grant;
  using SupplyBoxProduct::SupplyBoxProduct;
};

// Level 15 ends at 32000 experience, so loading 31999 puts the next draw on the threshold. The
// grade must be chosen before the experience is added; the other order would already use level
// 16's weights and give C instead of D.
TEST_F(BoxProductsTest, TheDrawThatReachesAThresholdStillUsesTheOldLevel) {
  // Level 15 still has grade D; level 16 has none. A random draw of 0 takes the first grade with weight.
  DrawNow one(1, 1);
  Load(one.progress, "31999_15");
  world->Random().Script({0, 0});
  one.Grant();
  EXPECT_EQ(one.progress.Level(), 16);
  EXPECT_EQ(one.progress.Exp(), 0);
  ASSERT_EQ(Box().Results().size(), 1u);
  EXPECT_EQ(Box().Results()[0].GradeText, "D") << "drawn with level 15's weights";
  world->Random().Script({0, 0});
  one.Grant();
  // Still one result: a new draw replaces the earlier results instead of adding to them.
  ASSERT_EQ(Box().Results().size(), 1u);
  EXPECT_EQ(Box().Results()[0].GradeText, "C") << "level 16 never draws D";
  EXPECT_EQ(Box().textReBuy_Info->text(), "추가 뽑기 x1");
}

TEST_F(BoxProductsTest, SupplyBoxNamesAndBuyAgainTexts) {
  const struct {
    int kind;
    const char* name;
  } kNames[] = {{1, "전투용품 뽑기"}, {2, "생활용품 뽑기"}, {3, "소모품 뽑기"}};
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.kind);
    const auto products = Shop().GetProducts(c.kind);
    ASSERT_EQ(products.size(), 3u);
    const int counts[] = {30, 150, 1500};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(products[i]->GetTitle(), c.name);
      EXPECT_EQ(products[i]->boxType, c.kind);
      EXPECT_EQ(products[i]->drawCount, counts[i]);
      EXPECT_EQ(Cost(*products[i]), counts[i] * 50);
      // Compares addresses, not values: the three sizes of a kind must refer to the same progress
      // object, or buying one size would not level the others.
      EXPECT_EQ(&products[i]->progress, &products[0]->progress) << "one level per type";
    }
    EXPECT_EQ(products[0]->GetSlotText(), "x30");
    EXPECT_EQ(products[0]->GetRebuyText(), "추가 뽑기 x30");
  }
  EXPECT_TRUE(Shop().GetProducts(0).empty());
  EXPECT_TRUE(Shop().GetProducts(4).empty());
}

// Numbers out of range are clamped without an error: level 25 becomes 19, and negative values
// become 0. Text that is not exactly two numbers around one underscore gives 0 for both values and
// logs one error, so "x_1" loses its readable level too. Empty text is a new save and logs
// nothing.
TEST_F(BoxProductsTest, SavedLevelsAreReadStrictly) {
  const struct {
    const char* text;
    int32_t exp;
    int32_t level;
    bool logged;
  } kCases[] = {{"", 0, 0, false},      {"500_1", 500, 1, false}, {"0_19", 0, 19, false},
                {"7_25", 7, 19, false}, {"-4_3", 0, 3, false},    {"3_-2", 3, 0, false},
                {"abc", 0, 0, true},    {"12", 0, 0, true},       {"1_2_3", 0, 0, true},
                {"x_1", 0, 0, true},    {"_", 0, 0, true}};
  for (BoxDrawProgress* progress : {static_cast<BoxDrawProgress*>(&SupplyBoxProgress::GetProgress(3)),
                                    static_cast<BoxDrawProgress*>(&UnitBoxProduct::Progress())}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(progress->ToString() + " " + c.text);
      const int before = Errors();
      Load(*progress, c.text);
      EXPECT_EQ(progress->Exp(), c.exp);
      EXPECT_EQ(progress->Level(), c.level);
      EXPECT_EQ(Errors() - before, c.logged ? 1 : 0);
    }
  }
  EXPECT_EQ(SupplyBoxProgress::GetProgress(3).saveKey, 73);
  EXPECT_EQ(UnitBoxProduct::Progress().saveKey, 76);
  // Drops the errors that the five malformed texts logged on purpose for both progresses.
  world.log().Clear();
}

// Draws of a kind without items still cost diamonds and still give experience, 30 here. The
// skipped draws are reported together in one log line ending in x30, not one line per draw.
TEST_F(BoxProductsTest, AMissingSupplyItemIsSkippedButCounted) {
  SupplyBoxProduct box(4, 30);  // a kind without items
  Give(ItemCodes::Dia, 1500);
  BuyNow(box);
  EXPECT_EQ(box.progress.Exp(), 30);
  EXPECT_EQ(world.log().Count("보급품 뽑기 : 아이템이 없어 건너뜀 Kind : 4 x30"), 1);
  world.log().Clear();
}

// Unit draws cost 150 diamonds, and the boxes of 10, 50 and 500 draws feed one progress. Level 0
// needs 300 draws: 10 + 50 stay below it, while 500 from a fresh start pass it and leave 200.
TEST_F(BoxProductsTest, UnitBoxesShareOneLevel) {
  UnitBoxProgress& progress = UnitBoxProduct::Progress();
  EXPECT_EQ(Cost(*Shop().unitBoxes[2]), 75000);
  EXPECT_EQ(Shop().unitBoxes[0]->GetTitle(), "용병 뽑기");
  EXPECT_EQ(Shop().unitBoxes[2]->GetSlotText(), "x500");
  EXPECT_EQ(Shop().unitBoxes[2]->GetRebuyText(), "추가 뽑기 x500");
  Give(ItemCodes::Dia, 10 * 150 + 50 * 150);
  BuyNow(*Shop().unitBoxes[0]);
  BuyNow(*Shop().unitBoxes[1]);
  EXPECT_EQ(progress.Level(), 0);
  EXPECT_EQ(progress.Exp(), 60);

  Load(progress, "");
  Give(ItemCodes::Dia, 300 * 150);
  for (int i = 0; i < 300; ++i) progress.AddDrawExp();
  EXPECT_EQ(progress.Level(), 1);
  EXPECT_EQ(progress.Exp(), 0);

  Load(progress, "");
  Give(ItemCodes::Dia, 75000);
  // Units may be owned before the purchase, so the test compares the totals before and after it.
  int32_t owned_before = 0;
  for (const auto& unit : Units().units()) owned_before += unit->GetCount();
  BuyNow(*Shop().unitBoxes[2]);
  EXPECT_EQ(progress.Level(), 1);
  EXPECT_EQ(progress.Exp(), 200);
  EXPECT_EQ(Saved(progress), "200_1");
  // One result per drawn kind; each kind's count grew by its drawn number.
  const std::vector<BoxResult>& results = Box().Results();
  EXPECT_EQ(Sum(results), 500);
  int32_t owned = 0;
  for (const auto& unit : Units().units()) owned += unit->GetCount();
  EXPECT_EQ(owned - owned_before, 500);
  for (const BoxResult& r : results) {
    EXPECT_TRUE(r.IsUnit);
    EXPECT_LE(r.GradeText.size(), 1u);
  }
  EXPECT_EQ(Box().textReBuy_Info->text(), "추가 뽑기 x500");
}

// The last threshold is 20000 at level 13. Past it NextLevelExp returns 0, and 30000 more draws
// must not be taken for a level-up against that 0. The total is the sum of the thresholds, 103600,
// plus the experience.
TEST_F(BoxProductsTest, TheUnitBoxStopsLevellingAtItsLastThreshold) {
  UnitBoxProgress& progress = UnitBoxProduct::Progress();
  Load(progress, "19999_13");
  EXPECT_TRUE(progress.HasNextLevel());
  progress.AddDrawExp();
  EXPECT_EQ(progress.Level(), 14);
  EXPECT_EQ(progress.Exp(), 0);
  EXPECT_FALSE(progress.HasNextLevel());
  EXPECT_EQ(progress.NextLevelExp(), 0);
  for (int i = 0; i < 30000; ++i) progress.AddDrawExp();
  EXPECT_EQ(progress.Level(), 14);
  EXPECT_EQ(progress.Exp(), 30000);
  EXPECT_EQ(progress.TotalDraws(), 103600 + 30000);
  // A loaded level past the thresholds reads its own row and counts every threshold once.
  Load(progress, "5_17");
  EXPECT_EQ(progress.GetGradeRates()[4], 2.5f);
  EXPECT_EQ(progress.TotalDraws(), 103600 + 5);
  progress.AddDrawExp();
  EXPECT_EQ(progress.Level(), 17);
}

// Each lookup searches its own group of products: a bundle key is unknown to the one-time lookup
// and a pass key to the bundle lookup. Buying pass_1 must not mark pass_2 as bought.
TEST_F(BoxProductsTest, Catalogue) {
  ShopDataManager& shop = Shop();
  const int errors = Errors();
  EXPECT_FALSE(shop.IsProductBought("pass_1"));
  BuyNow(*shop.GetOneTimeProduct("pass_1"));
  EXPECT_TRUE(shop.IsProductBought("pass_1"));
  EXPECT_FALSE(shop.IsProductBought("pass_2"));
  ASSERT_NE(shop.GetBundleProduct("special_1"), nullptr);
  BuyNow(*shop.GetBundleProduct("special_1"));
  EXPECT_TRUE(shop.GetBundleProduct("special_1")->bought);
  EXPECT_FALSE(shop.IsProductBought("special_1")) << "bundles are not one-time products";
  EXPECT_EQ(shop.GetOneTimeProduct("dia_250000"), nullptr);
  EXPECT_EQ(shop.GetBundleProduct("pass_1"), nullptr);
  EXPECT_EQ(Cost(*shop.necessitySupplyBoxes[2]), 75000);
  EXPECT_EQ(Cost(*shop.unitBoxes[2]), 75000);
  EXPECT_EQ(shop.diamondProducts[1]->amount, 900000);
  // The one-time products keep their bought flags under their keys, registered at the set-up.
  const struct {
    const char* key;
    int32_t saveKey;
  } kKeys[] = {{"ads_skip", 40}, {"auto_bonus", 41}, {"pass_1", 45}, {"pass_2", 46}};
  for (const auto& c : kKeys) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(shop.GetOneTimeProduct(c.key)->saveKey, c.saveKey);
    EXPECT_TRUE(IsOwner(shop.GetOneTimeProduct(c.key)->ToString()));
  }
  EXPECT_TRUE(shop.dailyProducts.empty());
  JTimeManager::Instance()->OnEventDayAfter.Invoke();  // no daily offer: nothing happens
  EXPECT_EQ(Errors(), errors);
}

// The product joins the list after the shop was set up, and the day change still has to reach it
// and bring its count from 1 back to 0.
TEST_F(BoxProductsTest, ADayChangeResetsTheDailyProducts) {
  Shop().dailyProducts.push_back(std::make_unique<DailyLimitedProduct>(
      "매일 다이아", ItemAmount(ItemCodes::Dia, 10, false), 2, PurchaseMethod::freePayment(), 600));
  DailyLimitedProduct& daily = *Shop().dailyProducts.back();
  BuyNow(daily);
  EXPECT_EQ(daily.purchaseCount, 1);
  JTimeManager::Instance()->OnEventDayAfter.Invoke();
  EXPECT_EQ(daily.purchaseCount, 0);
}

}  // namespace
}  // namespace game
