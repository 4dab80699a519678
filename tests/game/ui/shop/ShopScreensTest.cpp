/*
 * Drives the shop's pages, slots and purchase dialog through the UI driver and compares what they
 * show with the products held by the shop data manager. Control mostly enters by opening the shop
 * on a tab, then by clicks, tab changes or hiding and showing an object, which is when a page
 * picks up data that changed behind it. Box levels come from saved text that a progress object
 * loads again. Purchases and window changes are read after stepping the world by a few frames.
 * Slots and panels are also built by hand for cases the built shop lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Slider.h"
#include "game/data/save/SaveKeys.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/shop/UnitBoxProduct.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/ui/shop/Button_BuyIAP.h"
#include "game/ui/shop/Panel_DailyShop.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/Slot_ShopItem.h"
#include "game/ui/shop/Slot_Shop_ConnectInfo.h"
#include "game/ui/shop/UI_Shop_CheckBuy.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game {
namespace {

// The page prefixes end in a slash, so a child's path can be appended to them as it stands.
constexpr const char* kStore = "UI_Manager/UI_Town/PanelSub/Panel_shop/Pages/Panel_Store/";
constexpr const char* kUnitPage = "UI_Manager/UI_Town/PanelSub/Panel_shop/Pages/Panel_UnitBox/";
constexpr const char* kSupplyPage = "UI_Manager/UI_Town/PanelSub/Panel_shop/Pages/Panel_SupplyBox/";
constexpr const char* kCheckBuy = "UI_Manager/UI_Town/PanelSub/Panel_shop/UI_Shop_CheckBuy/";

struct ShopScreensTest : ShopFixture {
  std::string At(const char* page, const std::string& path) { return std::string(page) + path; }
  // The fill of the level bar as its component holds it: 0 is empty, 1 is full, and 150 of 500
  // points gives 0.3.
  float Slider(const char* page) {
    return ui.Get(At(page, "sliderLevel"))->GetComponent<eng::Slider>()->value();
  }
  // Goes through the save registry instead of setting the level directly, so the parsing of the
  // saved form is exercised too. The text is points, an underscore and a level counted from zero:
  // "150_1" appears as level 2 with 150 points. The tests show the page again or change its tab
  // afterwards, before they read its labels.
  void LoadLevel(BoxDrawProgress& progress, const std::string& text) {
    SaveManager::Instance().registry.SetText(progress.saveKey, text);
    progress.LoadData();
  }
};

TEST_F(ShopScreensTest, TheShopButtonOpensThePageOfTheSelectedTab) {
  OpenShop(1);
  UI_Shop& shop = ShopScreen();
  // Tab 1 weapon boxes, tab 2 unit boxes, tab 3 supply boxes, as the other screens open them.
  ASSERT_EQ(shop.panels.size(), 4u);
  // The index into panels equals the tab index, so exactly the selected one may be active.
  EXPECT_FALSE(shop.panels[0]->activeSelf());
  EXPECT_TRUE(shop.panels[1]->activeSelf());
  EXPECT_FALSE(shop.panels[2]->activeSelf());
  // Compared by address: the page reached by tab index and the one reached through the named field
  // must be the same object, as other tests use either way.
  EXPECT_EQ(shop.panels[2].Get(), &shop.Panel_UnitBox->gameObject());
  EXPECT_EQ(shop.panels[3].Get(), &shop.Panel_SupplyBox->gameObject());
  // This change goes through the tab's own button, where the one above came from setting the index
  // in code. Both must close the old page as well as open the new one.
  ASSERT_TRUE(ui.Click(std::string(kShop) + "tap/Tab3"));
  world.Step();
  EXPECT_TRUE(shop.panels[3]->activeSelf());
  EXPECT_FALSE(shop.panels[1]->activeSelf());
  // An index of -1 selects no tab, so the page that was open closes too and none is left active.
  shop.tap->SetSelectedIndex(-1);
  for (const auto& panel : shop.panels) EXPECT_FALSE(panel->activeSelf()) << panel->name();
}

TEST_F(ShopScreensTest, DiamondSlotsShowThePacks) {
  OpenShop(0);
  const struct {
    int slot;
    const char* name;
    const char* amount;
    const char* price;
  } kSlots[] = {{0, "다이아 주머니", "다이아 250,000개", "KRW 9,900"},
                {1, "다이아 상자", "다이아 900,000개", "KRW 33,000"},
                {2, "다이아 금고", "다이아 1,500,000개", "KRW 55,000"}};
  for (const auto& c : kSlots) {
    SCOPED_TRACE(c.slot);
    const std::string slot = At(kStore, "Panel_Dia/Slot_Dia" + std::to_string(c.slot) + "/");
    EXPECT_EQ(ui.Text(slot + "textName"), c.name);
    EXPECT_EQ(ui.Text(slot + "textAmount"), c.amount);
    EXPECT_EQ(ui.Text(slot + "textInfo"), "");
    EXPECT_EQ(ui.Text(slot + "btnBuy/textBuy"), c.price);
    EXPECT_TRUE(ui.IsInteractable(slot + "btnBuy"));
    // The slot must hold the catalogue's own product object, since a purchase made through it acts
    // on that object. Equal labels alone would not prove this.
    EXPECT_EQ(ShopScreen().slot_Dias[static_cast<size_t>(c.slot)]->product,
              Shop().diamondProducts[static_cast<size_t>(c.slot)].get());
  }
  // Slot 0 sells the pack of 250,000 diamonds, the amount expected below. The three frames give
  // the scripted store time to answer.
  ASSERT_TRUE(ui.Click(At(kStore, "Panel_Dia/Slot_Dia0/btnBuy")));
  world.RunFrames(3);
  EXPECT_EQ(Held(ItemCodes::Dia), 250000) << "a store product is bought at once";
  EXPECT_FALSE(ShopScreen().UI_Shop_CheckBuy->gameObject().activeSelf());
}

TEST_F(ShopScreensTest, ASlotRefreshingEverySecondRunsOneRoutine) {
  OpenShop(0);
  Slot_ShopItem& slot = *ShopScreen().slot_Dias[0];
  // Set before the slot is toggled, so that both activations below happen with the refresh
  // switched on.
  slot.IsUpdateOnSecond = true;
  // Two rounds of off and on within one frame. If hiding the slot did not stop its routine, the
  // second activation would add another one and the count below would be 2.
  slot.gameObject().SetActive(false);
  slot.gameObject().SetActive(true);
  slot.gameObject().SetActive(false);
  slot.gameObject().SetActive(true);
  world.Step();
  EXPECT_EQ(world->Tasks().RunningCount(&slot), 1u);
  EXPECT_TRUE(slot.IsRefreshing());
  // Hiding must also end the routine for good, not merely keep it from doubling.
  slot.gameObject().SetActive(false);
  world.Step();
  EXPECT_FALSE(slot.IsRefreshing());
}

// Covers a slot with only a button and a label assigned. Its name, amount, info and icon fields
// stay unset, so SetSlot has to cope with each of them missing.
TEST_F(ShopScreensTest, ABareSlotStillShowsItsButtonAndAFreePriceHasNoIcon) {
  DailyLimitedProduct free_gift("무료 다이아", ItemAmount(ItemCodes::Dia, 10, false), 1,
                                PurchaseMethod::freePayment(), 600);
  eng::SceneObject& o = world.Spawn("BareSlot");
  // Kept inactive until the fields are assigned, so that the component is first enabled with its
  // button and label in place.
  o.SetActive(false);
  auto& slot = o.AddComponent<Slot_ShopItem>();
  eng::SceneObject& buy = world.Spawn("btnBuy", &o);
  slot.btnBuy = &buy.AddComponent<eng::Button>();
  slot.textBuy = &world.Spawn("textBuy", &buy).AddComponent<eng::Text>();
  o.SetActive(true);
  slot.SetSlot(&free_gift);
  EXPECT_EQ(slot.textBuy->text(), free_gift.GetPriceText());
  EXPECT_FALSE(slot.textBuy->text().empty());
  EXPECT_TRUE(slot.btnBuy->interactable());

  // The shop's own slots and the dialog hide the cost icon of a price that has none.
  Slot_ShopItem& dia = *ShopScreen().slot_Dias[0];
  // The same slot gets a price without an icon and then one with an icon. This order shows that
  // hiding the icon is undone when the next product needs it.
  dia.SetSlot(&free_gift);
  EXPECT_FALSE(dia.IconCost->gameObject().activeSelf());
  dia.SetSlot(Shop().necessitySupplyBoxes[0].get());
  EXPECT_TRUE(dia.IconCost->gameObject().activeSelf()) << "diamonds have their icon";
  UI_Shop_CheckBuy& dialog = *ShopScreen().UI_Shop_CheckBuy;
  dialog.OpenPanel(&free_gift);
  EXPECT_FALSE(dialog.iconCost->gameObject().activeSelf());
  dialog.OpenPanel(Shop().unitBoxes[0].get());
  EXPECT_TRUE(dialog.iconCost->gameObject().activeSelf());
  // The question is the product's name followed by a fixed sentence, so it follows the product
  // passed to OpenPanel.
  EXPECT_EQ(dialog.textInfo->text(), "용병 뽑기 상품을 구입하시겠습니까?");
  dialog.ClosePanel();
  // The shop's slot goes back to its catalogue product, because the free gift is a local that ends
  // with this test.
  dia.SetSlot(Shop().diamondProducts[0].get());
}

// Follows one product priced in diamonds through both outcomes: first with no diamonds, where the
// dialog can only be cancelled, then with exactly enough, where the dialog and not the slot makes
// the purchase.
TEST_F(ShopScreensTest, AnItemPricedProductIsConfirmedFirst) {
  OpenShop(3);
  const std::string buy = At(kSupplyPage, "Slot_SupplyBox0/btnBuy");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "Slot_SupplyBox0/textName")), "전투용품 뽑기");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "Slot_SupplyBox0/textInfo")), "x30");
  // Too few diamonds: the slot cannot be pressed, and its click opens the dialog with buying disabled.
  ShopScreen().Panel_SupplyBox->slots[0]->btnBuy->Click();
  ASSERT_TRUE(ShopScreen().UI_Shop_CheckBuy->gameObject().activeSelf());
  EXPECT_EQ(ui.Text(std::string(kCheckBuy) + "textInfo"), "전투용품 뽑기 상품을 구입하시겠습니까?");
  EXPECT_FALSE(ui.IsInteractable(std::string(kCheckBuy) + "btnBuy"));
  ASSERT_TRUE(ui.Click(std::string(kCheckBuy) + "btnCancel"));
  world.Step();
  EXPECT_FALSE(ShopScreen().UI_Shop_CheckBuy->gameObject().activeSelf());

  // Exactly the price of the 30-draw box, so a single purchase must bring the balance to 0, and
  // any earlier charge would show as well.
  Give(ItemCodes::Dia, 1500);
  // The slot is refreshed by hand once the diamonds have arrived, so its button reflects the new
  // balance before the driver presses it.
  ShopScreen().Panel_SupplyBox->slots[0]->UpdateUI();
  ASSERT_TRUE(ui.Click(buy));
  // As many frames as the real purchase gets further down, so a charge made by the slot itself
  // would have shown by now.
  world.RunFrames(3);
  EXPECT_EQ(Held(ItemCodes::Dia), 1500) << "the slot never buys it";
  ASSERT_TRUE(ShopScreen().UI_Shop_CheckBuy->gameObject().activeSelf());
  EXPECT_TRUE(ui.IsInteractable(std::string(kCheckBuy) + "btnBuy"));
  EXPECT_EQ(ui.Text(std::string(kCheckBuy) + "textName"), "전투용품 뽑기");
  EXPECT_EQ(ui.Text(std::string(kCheckBuy) + "btnBuy/textCost"), "1,500");
  ASSERT_TRUE(ui.Click(std::string(kCheckBuy) + "btnBuy"));
  world.RunFrames(3);
  EXPECT_EQ(Held(ItemCodes::Dia), 0);
  EXPECT_FALSE(ShopScreen().UI_Shop_CheckBuy->gameObject().activeSelf()) << "closed after the purchase";
  EXPECT_TRUE(Box().gameObject().activeSelf()) << "as the box screen opens";
  // Each draw is worth one point, so the box of 30 adds 30 to progress 1, the one behind the
  // combat boxes.
  EXPECT_EQ(SupplyBoxProgress::GetProgress(1).Exp(), 30);
}

TEST_F(ShopScreensTest, StoreButtonsAndInformationSlots) {
  OpenShop(0);
  EXPECT_EQ(ui.Text(At(kStore, "Button_BuyIAP_ads_skip/textPrice")), "KRW 9,900");
  EXPECT_TRUE(ui.IsInteractable(At(kStore, "Button_BuyIAP_ads_skip")));
  EXPECT_EQ(ui.Text(At(kStore, "Slot_Shop_ConnectInfo_pass_1/textPrice")), "KRW 55,000");
  // Bought straight from the catalogue rather than through the page, so the slot on the open page
  // still has to catch up.
  BuyNow(*Shop().GetOneTimeProduct("pass_1"));
  // Hiding and showing the page makes its slots read the state of their products again.
  ShopScreen().panels[0]->SetActive(false);
  ShopScreen().panels[0]->SetActive(true);
  EXPECT_EQ(ui.Text(At(kStore, "Slot_Shop_ConnectInfo_pass_1/textPrice")), "구매 완료");
  EXPECT_FALSE(ui.IsInteractable(At(kStore, "Slot_Shop_ConnectInfo_pass_1/btn")));
  // A purchase marks only its own product: the second pass keeps its price and its working button.
  EXPECT_EQ(ui.Text(At(kStore, "Slot_Shop_ConnectInfo_pass_2/textPrice")), "KRW 99,000");
  // The button of an information slot opens the details of its product and buys nothing, which the
  // purchase count at the end confirms.
  ASSERT_TRUE(ui.Click(At(kStore, "Slot_Shop_ConnectInfo_pass_2/btn")));
  world.Step();
  EXPECT_TRUE(ShopScreen().Panel_Info_Products->activeSelf());
  EXPECT_TRUE(
      ui.IsShown("UI_Manager/UI_Town/PanelSub/Panel_shop/Pages/Panel_Info_Products/infoDetail_pass_2"));

  // A key that names no product: disabled, "구매 불가".
  eng::SceneObject& page = *ShopScreen().panels[0];
  // Kind 0 is a plain store button and kind 1 an information slot. Both must treat an unknown key
  // the same way.
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind);
    eng::SceneObject& o = world.Spawn("Unknown" + std::to_string(kind), &page);
    // The key, label and button have to be assigned before activation, because the price text is
    // checked right after it with no step in between.
    o.SetActive(false);
    eng::TextBase& price = world.Spawn("textPrice", &o).AddComponent<eng::Text>();
    eng::Button& button = o.AddComponent<eng::Button>();
    if (kind == 0) {
      auto& iap = o.AddComponent<Button_BuyIAP>();
      iap.productID = "dia_250000";
      iap.textPrice = &price;
    } else {
      auto& info = o.AddComponent<Slot_Shop_ConnectInfo>();
      info.productID = "special_1";
      info.textPrice = &price;
      info.btn = &button;
    }
    o.SetActive(true);
    EXPECT_EQ(price.text(), "구매 불가");
    EXPECT_FALSE(button.interactable());
    button.Click();  // nothing to buy
  }
  // The one purchase is that of pass_1. Neither the click on the pass_2 slot nor the two clicks on
  // disabled buttons reached the store.
  EXPECT_EQ(store.calls().buy, 1);
  world.log().Clear();
}

TEST_F(ShopScreensTest, TheDailyShopBindsNoMoreSlotsThanProducts) {
  OpenShop(0);
  for (const auto& slot : ui.Get(At(kStore, "Panel_DailyShop"))->GetComponent<Panel_DailyShop>()->slots)
    EXPECT_EQ(slot->product, nullptr) << "the catalogue has no daily offer";
  const struct {
    int products;
    // Each panel gets two slots, so three products bind only two of them and leave one product
    // without a slot.
    int bound;
  } kCases[] = {{0, 0}, {3, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.products);
    // The list has to be filled before the panel is activated, since the slots are bound at that
    // moment.
    Shop().dailyProducts.clear();
    for (int i = 0; i < c.products; ++i)
      Shop().dailyProducts.push_back(std::make_unique<DailyLimitedProduct>(
          "매일 " + std::to_string(i), ItemAmount(ItemCodes::Dia, 10, false), 1,
          PurchaseMethod::freePayment(), 600 + i));
    eng::SceneObject& o = world.Spawn("Panel_DailyShop" + std::to_string(c.products));
    o.SetActive(false);
    auto& panel = o.AddComponent<Panel_DailyShop>();
    for (int i = 0; i < 2; ++i)
      panel.slots.emplace_back(&world.Spawn("Slot", &o).AddComponent<Slot_ShopItem>());
    o.SetActive(true);
    int bound = 0;
    for (const auto& slot : panel.slots) bound += slot->product ? 1 : 0;
    EXPECT_EQ(bound, c.bound);
    // The message gives products and slots, "3 / 2", and is due once, only when products outnumber
    // slots. The log is not cleared between the cases, which works because the case without a
    // message runs first.
    EXPECT_EQ(world.log().Count("일일 상점의 슬롯이 부족합니다 : 3 / 2"), c.products > 2 ? 1 : 0);
  }
  world.log().Clear();
}

TEST_F(ShopScreensTest, UnitBoxPage) {
  OpenShop(2);
  Panel_UnitBox& page = *ShopScreen().Panel_UnitBox;
  EXPECT_EQ(ui.Text(At(kUnitPage, "textLevel")), "현재 레벨 1");
  EXPECT_EQ(ui.Text(At(kUnitPage, "sliderLevel/textSlider")), "0 / 300");
  EXPECT_FLOAT_EQ(Slider(kUnitPage), 0);
  EXPECT_EQ(ui.Text(At(kUnitPage, "gradeRate/textRate_0")), "88%");
  EXPECT_EQ(ui.Text(At(kUnitPage, "gradeRate/textRate_2")), "1.9%");
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(page.slots_Normal[i]->product, Shop().unitBoxes[i].get());
  // The two named buttons are those of the first two slots, not copies, so whatever points at them
  // points at the live buttons.
  EXPECT_EQ(page.btn_Buy10.Get(), page.slots_Normal[0]->btnBuy.Get());
  EXPECT_EQ(page.btn_Buy100.Get(), page.slots_Normal[1]->btnBuy.Get());
  const std::string rates = page.text_RateInfo->text();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with this block. The four weapon kinds share a grade equally at 25% each.
  EXPECT_EQ(
      rates.rfind("같은 등급 내 등장 아이템 확률\n\n라이플 : 25%\n샷건 : 25%\n스나이퍼 : 25%\n바주가 : 25%\n"
                  "\n-- 뽑기 레벨 1 --\n\nD급 : 88%\nC급 : 10%\nB급 : 1.9%\nA급 : 0.1%\nS급 : 0%\n",
                  0),
      0u);
  const std::string last = "\n-- 뽑기 레벨 20 --\n\nD급 : 0%\nC급 : 2.5%\nB급 : 40%\nA급 : 52%\nS급 : 5.5%\n";
  // Guards the subtraction below: the sizes are unsigned, so a text shorter than the expected
  // ending would wrap round to a huge start position.
  ASSERT_GE(rates.size(), last.size());
  EXPECT_EQ(rates.substr(rates.size() - last.size()), last);

  // From level 14 on the box levels no more: the bar is full.
  const struct {
    // Points and a level counted from zero, so "0_14" is shown as level 15. In "9_19" the 9
    // leftover points are not shown, as a full box replaces its numbers with MaxLevel.
    const char* saved;
    const char* level;
    const char* progress;
    float bar;
  } kLevels[] = {{"150_1", "현재 레벨 2", "150 / 500", 0.3f},
                 {"0_14", "현재 레벨 15", "MaxLevel", 1},
                 {"9_19", "현재 레벨 20", "MaxLevel", 1}};
  for (const auto& c : kLevels) {
    SCOPED_TRACE(c.saved);
    LoadLevel(UnitBoxProduct::Progress(), c.saved);
    // The page reads the progress again when it is shown, so the newly loaded level appears only
    // after this.
    page.gameObject().SetActive(false);
    page.gameObject().SetActive(true);
    EXPECT_EQ(ui.Text(At(kUnitPage, "textLevel")), c.level);
    EXPECT_EQ(ui.Text(At(kUnitPage, "sliderLevel/textSlider")), c.progress);
    EXPECT_FLOAT_EQ(Slider(kUnitPage), c.bar);
  }
}

TEST_F(ShopScreensTest, SupplyBoxPage) {
  OpenShop(3);
  Panel_SupplyBox& page = *ShopScreen().Panel_SupplyBox;
  EXPECT_FALSE(page.buttonTutorial->gameObject().activeSelf());
  EXPECT_FALSE(page.Panel_Rate->activeSelf());
  EXPECT_EQ(ui.Text(At(kSupplyPage, "textLevel")), "현재 레벨 1");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "sliderLevel/textSlider")), "0 / 1000");
  EXPECT_FLOAT_EQ(Slider(kSupplyPage), 0);
  // The first tab holds the combat boxes. The same three slots are bound to other products when
  // the tab changes.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(page.slots[i]->product, Shop().combatSupplyBoxes[i].get());
  EXPECT_EQ(page.btnBuy_30.Get(), page.slots[0]->btnBuy.Get()) << "the quests point at the 30 and 150 draws";
  EXPECT_EQ(page.btnBuy_300.Get(), page.slots[1]->btnBuy.Get());

  // Loaded before the tab is clicked, so the change of tab is what brings this level onto the
  // page. Each tab has a progress of its own: the first one stays at level 1 while this one is at
  // level 4, with 250 of 3500 points.
  LoadLevel(SupplyBoxProgress::GetProgress(2), "250_3");
  ASSERT_TRUE(ui.Click(At(kSupplyPage, "tap_Controller/Tab1")));
  world.Step();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(page.slots[i]->product, Shop().necessitySupplyBoxes[i].get());
  EXPECT_EQ(ui.Text(At(kSupplyPage, "Slot_SupplyBox2/textName")), "생활용품 뽑기");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "textLevel")), "현재 레벨 4");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "sliderLevel/textSlider")), "250 / 3500");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "gradeRate/textRate_0")), "72.97%");

  // The third progress is at its last level, so its 40 points are not shown and the bar is full.
  LoadLevel(SupplyBoxProgress::GetProgress(3), "40_19");
  ASSERT_TRUE(ui.Click(At(kSupplyPage, "tap_Controller/Tab2")));
  world.Step();
  EXPECT_EQ(ui.Text(At(kSupplyPage, "textLevel")), "현재 레벨 20");
  EXPECT_EQ(ui.Text(At(kSupplyPage, "sliderLevel/textSlider")), "MaxLevel");
  EXPECT_FLOAT_EQ(Slider(kSupplyPage), 1);

  const std::string rates = page.text_RateInfo->text();
  EXPECT_EQ(
      rates.rfind("같은 등급 내 등장 아이템 확률\n\n첫번째 : 50%\n두번째 : 25%\n세번째 : 15%\n네번째 : 7%\n"
                  "다섯번째 : 3%\n\n-- 뽑기 레벨 1 --\n\n",
                  0),
      0u);
  // Searched for anywhere in the text, so unlike the unit box's check this one does not require
  // the level 20 block to come last.
  EXPECT_NE(rates.find("\n-- 뽑기 레벨 20 --\n\nD급 : 0%\nC급 : 10%\nB급 : 33%\nA급 : 55%\nS급 : 2%\n"),
            std::string::npos);
  // The rate panel was closed when the page opened, so being active afterwards is the work of this
  // button.
  ASSERT_TRUE(ui.Click(At(kSupplyPage, "btnRate")));
  world.Step();
  EXPECT_TRUE(page.Panel_Rate->activeSelf());
}

}  // namespace
}  // namespace game
