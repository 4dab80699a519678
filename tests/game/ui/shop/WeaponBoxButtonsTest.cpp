// The weapon box buttons and shop slot in a new player's game: the new-equipment button with a
// recording weapon screen and box animation, the town's detail button and its highlight, and the
// shop's box slots with their held buy button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/WeaponBoxContent.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/shop/WeaponBoxButtons.h"
#include "game/ui/widgets/JTap_Controller.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "tests/game/data/tutorial/FixtureSteps.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game {
namespace {

// Plays the weapon screen and the box animation in one component. Both write to the same journal,
// so the tests can check the order of calls across the two.
class FakeWeaponScreen : public eng::Component, public INewWeaponScreen, public IBoxAnimation {
  ENG_COMPONENT(FakeWeaponScreen)

 public:
  // Owned by the fixture. It has to be set before the first call, since the methods write through
  // it without a check.
  std::vector<std::string>* journal = nullptr;
  void OpenUI() override { journal->push_back("open weapon"); }
  void PlayAnimation(bool slide) override { journal->push_back(slide ? "play slide" : "play"); }
  // Both times are zero, so code that waits for the animation has nothing to wait for.
  float GetScaleUpInsertTime() const override { return 0; }
  float GetPlayTime() const override { return 0; }
};

struct WeaponBoxButtonsTest : ShopFixture {
  std::vector<std::string> journal;
  Btn_NewEquip* button = nullptr;
  FakeWeaponScreen* screen = nullptr;
  eng::SceneObject* detail = nullptr;

  void SetUp() override {
    ShopFixture::SetUp();
    // A failed assertion in the base set-up ends only that function, so without this check the
    // lines below would run on a scene that was not fully built.
    if (HasFatalFailure()) return;
    GameConfig::Get().sceneLoaded = true;
    eng::SceneObject& root = manager->gameObject();
    detail = &world.Spawn("UI_WeaponBox_Detail", &root);
    screen = &detail->AddComponent<FakeWeaponScreen>();
    screen->journal = &journal;
    // The manager and the button must refer to the same screen, since the town's detail button and
    // the new-equipment button are tested against one shared object.
    manager->UI_WeaponBox_Detail = screen;
    button = &content::BuildNewEquipButton(*detail);
    button->UI_Weapon = screen;
    button->boxAnimation = screen;
    // The mode is reached through a static call and not through this fixture, so it is set here
    // and put back to STOP by the tests that change it.
    Panel_AutoBox::Mode().SetValue(AutoBoxMode::STOP);
    world.Step();
  }
  EquipBoxManager& Bag() { return player->EquipItemManager->boxManager; }
  // Sets an exact number by spending what is held and then giving n. The two checks keep amounts
  // of zero away from the inventory.
  static void SetBoxes(double n) {
    const double have = Held(ItemCodes::WeaponBox);
    if (have > 0) InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, have, false));
    if (n > 0) Give(ItemCodes::WeaponBox, n);
  }
  // Sells until nothing is waiting, because a kept item changes what the new-equipment button
  // does.
  void ClearPending() {
    while (Bag().GetFirstPending()) Bag().SellFirstPending();
  }
  Btn_OpenUI_WeaponBoxDetail& DetailButton() {
    return *dynamic_cast<Btn_OpenUI_WeaponBoxDetail*>(manager->Btn_OpenUI_WeaponBoxDetail.Get());
  }
};

TEST_F(WeaponBoxButtonsTest, APendingItemIsShownWithoutSpendingABox) {
  ClearPending();
  SetBoxes(3);
  // Spends one of the three boxes and leaves its item pending, hence the 2 expected after the tap.
  ASSERT_TRUE(Bag().OpenBoxes(1));
  journal.clear();
  button->OpenUI();
  EXPECT_EQ(Held(ItemCodes::WeaponBox), 2);
  EXPECT_EQ(journal, std::vector<std::string>{"open weapon"});
  // Without one, a box is opened and the animation plays with the slide.
  ClearPending();
  journal.clear();
  button->OpenUI();
  EXPECT_EQ(Held(ItemCodes::WeaponBox), 1);
  // The order matters: the screen has to be open before the animation plays on it.
  EXPECT_EQ(journal, (std::vector<std::string>{"open weapon", "play slide"}));
  EXPECT_EQ(button->textAmount->text(), "1");
}

TEST_F(WeaponBoxButtonsTest, TapsDoNothingWhileTheOpenerPlays) {
  ClearPending();
  SetBoxes(3);
  // Boxes are available and nothing is pending, so the mode is the only thing that can stop the
  // tap.
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PLAYING);
  journal.clear();
  button->OpenUI();
  EXPECT_EQ(Held(ItemCodes::WeaponBox), 3);
  EXPECT_TRUE(journal.empty());
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::STOP);
}

TEST_F(WeaponBoxButtonsTest, WithoutBoxesTheShopOpensOnTheBoxTab) {
  ClearPending();
  SetBoxes(0);
  // Starts from another tab, so that ending on tab 1 must be the button's doing.
  ShopScreen().tap->SetSelectedIndex(0);
  button->OpenUI();
  EXPECT_FALSE(detail->activeSelf());
  EXPECT_EQ(manager->UI_Town_Controller->CurrentOpenPanelName, "shop");
  // The tab is read only after a short run, whereas the town's open panel is already checked right
  // after the tap.
  world.RunFor(0.05);
  EXPECT_EQ(ShopScreen().tap->SelectedIndex(), 1);
  EXPECT_TRUE(ui.IsShown(std::string(kShop) + "Pages/Panel_WeaponBox/Slot_ShopWeaponBox_10"));
}

TEST_F(WeaponBoxButtonsTest, BeforeTheFirstGuideStepNoShopOpens) {
  // The tutorial link is global. The old one is kept so that it can be put back before the local
  // tutorial ends.
  TutorialManager* before = TutorialLinks::Tutorial();
  TutorialManager tutorial;
  std::vector<std::string> steps;
  tutorial.AddStep(Btn_NewEquip::kShopStep,
                   std::make_unique<fakes::FixtureStep>("first", 1, ItemAmount::None, "", &steps));
  // An id before the shop step, so the button must leave the detail screen open and the shop
  // closed.
  tutorial.currentStepId = 0;
  TutorialLinks::SetTutorial(&tutorial);
  ClearPending();
  SetBoxes(0);
  button->OpenUI();
  EXPECT_TRUE(detail->activeSelf());
  EXPECT_NE(manager->UI_Town_Controller->CurrentOpenPanelName, "shop");
  tutorial.currentStepId = Btn_NewEquip::kShopStep;  // reached: the shop opens
  button->OpenUI();
  EXPECT_FALSE(detail->activeSelf());
  EXPECT_EQ(manager->UI_Town_Controller->CurrentOpenPanelName, "shop");
  // Without this the link would go on pointing at a local that is about to be destroyed.
  TutorialLinks::SetTutorial(before);
}

TEST_F(WeaponBoxButtonsTest, TheDetailButtonShowsTheBoxesAndTheHighlightOfAPause) {
  SetBoxes(0);
  // With no boxes the number is wrapped in a red colour tag, and with 12 it is plain. Both are
  // read without a step, so the label follows the inventory directly.
  EXPECT_EQ(DetailButton().textAmount->text(), "<color=#CC4C4C>0</color>");
  SetBoxes(12);
  EXPECT_EQ(DetailButton().textAmount->text(), "12");
  EXPECT_FALSE(DetailButton().effectBox->activeSelf());
  // A pause on a kept item while the detail screen is hidden lights the highlight.
  ClearPending();
  ASSERT_TRUE(Bag().OpenBoxes(1));
  detail->SetActive(false);
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PLAYING);
  // The mode goes through PLAYING first, so that PAUSE is a real change each time and not the same
  // value set again.
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PAUSE);
  EXPECT_TRUE(DetailButton().effectBox->activeSelf());
  // The click does two things: it opens the detail screen and puts the highlight out.
  DetailButton().button->Click();
  EXPECT_TRUE(detail->activeSelf());
  EXPECT_FALSE(DetailButton().effectBox->activeSelf());
  // Shown, or with nothing kept: no highlight.
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PLAYING);
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PAUSE);
  // The item is still pending here, so the visible detail screen alone keeps the highlight off.
  EXPECT_FALSE(DetailButton().effectBox->activeSelf());
  ClearPending();
  // The opposite case: the screen is hidden but nothing is pending, so there is nothing to point
  // at.
  detail->SetActive(false);
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PLAYING);
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PAUSE);
  EXPECT_FALSE(DetailButton().effectBox->activeSelf());
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::STOP);
}

TEST_F(WeaponBoxButtonsTest, TheTenBoxSlotShowsThePriceOfTheNextTenWhileHeld) {
  OpenShop(1);
  auto* slot = ui.Get(std::string(kShop) + "Pages/Panel_WeaponBox/Slot_ShopWeaponBox_10")
                   ->GetComponent<Slot_ShopWeaponBox>();
  ASSERT_NE(slot, nullptr);
  // The price of a box depends on how many were bought before it, so ten boxes cost the sum of ten
  // prices: after 20 bought, those for counts 20 to 29. It is worked out anew at each call, so it
  // follows the purchases.
  auto price_of_ten = [&] {
    double sum = 0;
    for (int k = 0; k < 10; ++k) sum += EquipBoxManager::GetBoxPrice(Bag().GetBoxesBought() + k);
    return sum;
  };
  const double first = price_of_ten();
  EXPECT_DOUBLE_EQ(slot->cost.GetAmount(), first);
  EXPECT_FALSE(slot->btnBuy->enabled());  // a new player's coins
  EXPECT_EQ(slot->textCost->text(),
            NumberFormat::MarkRed(NumberFormat::FormatShort(first)));
  Give(ItemCodes::Coin, 1e9);
  // No step lies between giving the coins and this check, so the slot reacts to the change in the
  // inventory itself.
  EXPECT_TRUE(slot->btnBuy->enabled());
  const double boxes = Held(ItemCodes::WeaponBox);
  // Press keeps the button down until Release. The first ten boxes are already there after one
  // step, before any repeat.
  ASSERT_TRUE(ui.Press(std::string(kShop) + "Pages/Panel_WeaponBox/Slot_ShopWeaponBox_10/btnBuy"));
  world.Step();
  EXPECT_EQ(Held(ItemCodes::WeaponBox), boxes + 10);
  EXPECT_DOUBLE_EQ(slot->cost.GetAmount(), price_of_ten());
  // The next ten start from a higher count, so they cost more than the first ten did.
  EXPECT_GT(slot->cost.GetAmount(), first);
  world.RunFor(0.7);  // held: the purchase repeats
  ui.Release();
  world.Step();
  EXPECT_GT(Held(ItemCodes::WeaponBox), boxes + 10);
  // The number of repeats depends on timing, so only whole tens are required, not a fixed total.
  EXPECT_EQ(static_cast<int>(Held(ItemCodes::WeaponBox) - boxes) % 10, 0);
  // After the repeats, the shown cost must still match the count of boxes bought by then.
  EXPECT_DOUBLE_EQ(slot->cost.GetAmount(), price_of_ten());
}

}  // namespace
}  // namespace game
