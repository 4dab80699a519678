// The equipment screens on a loaded new player: the candidate panel's power comparison, the ability
// summary on the unit screen and the upgrade popup with its price, chance and preview.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/EquipmentContent.h"
#include "game/content/UiBuild.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"
#include "game/ui/equipment/EquipScreenLinks.h"
#include "game/ui/equipment/IWeaponScreen.h"
#include "tests/game/ui/equipment/EquipTestItems.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// The weapon screen as the popup sees it: counts its redraws.
class FakeWeaponScreen : public eng::Component, public IWeaponScreen {
  ENG_COMPONENT(FakeWeaponScreen)

 public:
  int redraws = 0;
  void UpdateUI() override { ++redraws; }
};

struct EquipScreensTest : UnitScreenFixture {
  void SetUp() override {
    // An override replaces the base set-up, so it has to be called by hand; player and the screen
    // objects come from there.
    UnitScreenFixture::SetUp();
    testitems::RegisterGradeGradients();
  }
  EquipItemManager& Equipment() { return *player->EquipItemManager; }
  // Wears the item; the manager keeps it.
  EquipItem& Wear(std::unique_ptr<EquipItem> item) {
    // Taken before the move, which leaves item empty. The reference returned is good for as long
    // as the manager keeps the item.
    EquipItem* raw = item.get();
    Equipment().Equip(std::move(item));
    return *raw;
  }
  static double Source(AbilitySet& set, int32_t code, int32_t source) {
    Ability* ability = set.GetAbility(code);
    // A missing ability reads as 0, the same as one to which this source adds nothing.
    return ability ? ability->GetSource(source) : 0;
  }
};

// --- Power comparison ---

TEST_F(EquipScreensTest, TheCandidateTakesThePlaceOfTheWornItemOfItsKindInACopy) {
  EquipItem& weapon = Wear(testitems::Make(11, 0, 1, "010600610"));
  EquipItem& top = Wear(testitems::Make(3, 0, 1, "010020110"));
  auto candidate = testitems::Make(11, 9, 30, "019609619");
  AbilitySet& own = *PlayerLinks::Abilities();
  const double own_attack = Source(own, 1, EquipItemManager::EquipmentSource);
  // Weapon and top both feed ability 1, so the equipment source is their sum. This makes it
  // visible below that the candidate replaces the weapon's share and leaves the top's.
  ASSERT_DOUBLE_EQ(own_attack, weapon.GetOptionValue(1) + top.GetOptionValue(1));

  std::unique_ptr<AbilitySet> copy = EquipScreenLinks::BuildAbilitiesWithCandidate(*candidate);
  ASSERT_NE(copy, nullptr);
  EXPECT_DOUBLE_EQ(Source(*copy, 1, EquipItemManager::EquipmentSource),
                   candidate->GetOptionValue(1) + top.GetOptionValue(1));
  // The candidate alone accounts for ability 60; the worn top adds nothing to it.
  EXPECT_DOUBLE_EQ(Source(*copy, 60, EquipItemManager::EquipmentSource), candidate->GetOptionValue(60));
  // The other sources are copied; the player's own set is left alone.
  EXPECT_DOUBLE_EQ(Source(*copy, 3, 0), Source(own, 3, 0));
  EXPECT_DOUBLE_EQ(Source(own, 1, EquipItemManager::EquipmentSource), own_attack);
}

TEST_F(EquipScreensTest, ABetterWeaponShowsItsPowerGain) {
  Wear(testitems::Make(11, 0, 1, "010600610"));
  auto candidate = testitems::Make(11, 9, 30, "019609619");
  Info_Weapon_New& info = content::BuildInfoWeaponNew(manager->gameObject());
  const double current = Squad().GetTotalDps(nullptr, nullptr);
  const double with = EquipScreenLinks::GetPowerWith(*candidate);
  ASSERT_GT(current, 0);
  // Makes sure that the candidate really is stronger, so the plus text below is a fair
  // expectation.
  ASSERT_GE(with - current, 1);

  info.SetItem(candidate.get(), Equipment().GetItem(1));
  EXPECT_EQ(info.slot_DPS->textInfo->text(), "+ " + NumberFormat::FormatShort(with - current));
  EXPECT_TRUE(info.IsBetterItem());
  EXPECT_EQ(testitems::GradientOf(info.slot_DPS->textInfo.Get()), GradeInfo::Get(1).colorGradient);

  // The worn weapon's twin changes nothing.
  auto twin = Equipment().GetItem(1)->Clone();
  // A clone gives the same power as the worn item, so the difference is zero; that counts as no
  // change and not as better.
  info.SetItem(twin.get(), Equipment().GetItem(1));
  EXPECT_EQ(info.slot_DPS->textInfo->text(), "변동없음");
  EXPECT_FALSE(info.IsBetterItem());

  // A weaker one shows the loss.
  auto worse = testitems::Make(11, 0, 1, "010600610");
  // The roles are swapped: the strong weapon is now worn and the weak one is the candidate. A
  // clone is worn because Wear hands ownership to the manager, while the test still owns
  // candidate.
  Wear(candidate->Clone());
  info.SetItem(worse.get(), Equipment().GetItem(1));
  // Only the sign is compared, not the size of the loss.
  EXPECT_EQ(info.slot_DPS->textInfo->text().substr(0, 2), "- ");
  EXPECT_TRUE(info.slot_DPS->Deco_Down->activeSelf());
  EXPECT_FALSE(info.IsBetterItem());
}

// --- Ability summary ---

TEST_F(EquipScreensTest, TheAbilitySummaryReadsTheTotalsEachTimeItIsShown) {
  OpenScreen();
  const std::string panel = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/UI_UnitAbility";
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/btnUnitAbility"));
  world.Step();
  ASSERT_TRUE(ui.IsShown(panel));
  const char* const kNames[] = {"데미지 증가", "공격력 증가",   "공격속도 증가", "폭발범위증가",
                                "코인획득 증가", "소울스톤 획득 증가", "이동속도 증가", "피버 획득 증가",
                                "치명타 확률",  "치명타 피해",   "더블샷 확률",   "대폭발 확률"};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const std::string row = panel + "/Slot_Option_" + std::to_string(i);
    EXPECT_EQ(ui.Text(row + "/textName"), kNames[i]);
    // The expected text comes from the same formatter and ability list as the screen, so this
    // checks that each row shows its own ability. The fixed 100% below ties one row to a known
    // number.
    EXPECT_EQ(ui.Text(row + "/textInfo"),
              UI_UnitAbility::FormatValue(PlayerLinks::GetAbilityValue(UI_UnitAbility::kAbilityIds[i], 0), true));
  }
  EXPECT_EQ(ui.Text(panel + "/Slot_Option_0/textInfo"), "100%");

  // A change while the panel stays open is not shown; the next showing reads it.
  PlayerLinks::Abilities()->AddStat(StatValue(3, 12.5), 13);
  world.Step();
  EXPECT_EQ(ui.Text(panel + "/Slot_Option_0/textInfo"), "100%");
  // Closing and reopening is what makes the panel read the totals again; stepping the world alone
  // did not.
  ASSERT_TRUE(ui.Click(panel + "/btnClose"));
  world.Step();
  EXPECT_FALSE(ui.IsShown(panel));
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/btnUnitAbility"));
  world.Step();
  EXPECT_EQ(ui.Text(panel + "/Slot_Option_0/textInfo"), "112.5%");
}

// --- Upgrade popup ---

struct UpgradeTest : EquipScreensTest {
  static constexpr const char* kPopup = "UI_Manager/UI_Weapon/UI_Weapon_Upgrade";
  FakeWeaponScreen* weaponScreen = nullptr;
  UI_Weapon_Upgrade* popup = nullptr;

  void SetUp() override {
    EquipScreensTest::SetUp();
    Wear(testitems::Make(11, 0, 1, "010600610"));
    eng::SceneObject& screen = content::Panel(manager->gameObject(), "UI_Weapon");
    weaponScreen = &screen.AddComponent<FakeWeaponScreen>();
    popup = &content::BuildWeaponUpgrade(screen);
    // The popup knows the screen only through this link, by which its redraw calls reach the
    // counter.
    popup->UI_Weapon = weaponScreen;
    // Both currencies start at zero, so the tests begin with a wallet that cannot pay and set
    // their own amounts.
    SetHeld(ItemCodes::Gem, 0);
    SetHeld(ItemCodes::Dia, 0);
    world.Step();
  }
  // The text as set, colour marks included.
  std::string Text(const std::string& name) const { return ui.RawText(std::string(kPopup) + "/" + name); }
  // Every text of the popup, in child order.
  std::vector<std::string> AllTexts() const {
    std::vector<std::string> texts;
    for (eng::TextBase* text : popup->gameObject().GetComponentsInChildren<eng::TextBase>(true))
      texts.push_back(text->text());
    return texts;
  }
  // The amount of 0 is only a placeholder; the object serves to ask how much of this code is held.
  static double Held(int32_t code) { return ItemAmount(code, 0, false).GetHeldAmount(); }
  static void SetHeld(int32_t code, double amount) {
    // Spends everything held and then gives the wanted amount: from 12 to 100 it uses 12 and gives
    // 100. With nothing held the spending is skipped, and for a target of 0 the giving is. The
    // final check stops a test from silently running on a wrong wallet.
    if (const double held = Held(code); held >= 1) InventoryManager::Instance().Use(ItemAmount(code, held, false));
    if (amount > 0) Give(code, amount);
    ASSERT_EQ(Held(code), amount);
  }
  // A tap on the upgrade button, taken in the next frame.
  bool Upgrade() {
    // Tells whether the button could be clicked, not whether the upgrade succeeded; a refused or
    // failed attempt also returns true.
    const bool pressed = ui.Click(std::string(kPopup) + "/btnUpgrade");
    world.Step();
    return pressed;
  }
  // The world's own generator, which the upgrade roll draws from. Script fixes the coming draws,
  // and DrawCount shows whether a roll took place at all.
  eng::Random& Random() { return world->Random(); }
};

TEST_F(UpgradeTest, ALevel12ItemAtPlus0CostsTwelveGemStonesAndAHundredDiamonds) {
  auto item = testitems::Make(3, 2, 12, "015025115");
  popup->OpenPanel(item.get());
  world.Step();
  EXPECT_TRUE(ui.IsShown(kPopup));
  // Red because the set-up left the wallet empty; the same prices turn plain further down.
  EXPECT_EQ(Text("text_Cost_Gem"), NumberFormat::MarkRed("12"));
  EXPECT_EQ(Text("text_Cost_Dia"), NumberFormat::MarkRed("100"));
  EXPECT_EQ(Text("text_Success_Rate"), "90%");
  EXPECT_EQ(Text("text_Extra_Rate"), "0%");
  EXPECT_EQ(Text("text_Level_Now"), "+0");
  EXPECT_EQ(Text("text_Level_Next"), "+1");
  EXPECT_EQ(Text("text_Price_Now"), "0");
  EXPECT_EQ(Text("text_Price_Next"), "110");
  EXPECT_EQ(Text("slot_EquipItem/textLevel"), "Lv.12");
  EXPECT_EQ(Text("text_DPS_Now"), NumberFormat::FormatShort(EquipScreenLinks::GetPower()));
  // previewItem is the popup's own copy one level higher, so this is the squad's power as if the
  // upgraded item were worn.
  EXPECT_EQ(Text("text_DPS_Next"), NumberFormat::FormatShort(EquipScreenLinks::GetPowerWith(*popup->previewItem)));
  // Rows past the item's three options are hidden.
  for (int i = 0; i < content::kItemOptionLines; ++i)
    EXPECT_EQ(ui.IsShown(std::string(kPopup) + "/text_Option1_Name_" + std::to_string(i)), i < 3) << i;
  EXPECT_EQ(Text("text_Option1_Name_0"), "공격력");
  // A short wallet does not lock the button; the attempt is refused at the tap instead.
  EXPECT_TRUE(ui.IsInteractable(std::string(kPopup) + "/btnUpgrade"));

  // Once the wallet holds the price the texts are plain.
  SetHeld(ItemCodes::Gem, 12);
  SetHeld(ItemCodes::Dia, 100);
  // Called by hand to read the changed wallet while the popup stays open.
  popup->UpdateUI();
  EXPECT_EQ(Text("text_Cost_Gem"), "12");
  EXPECT_EQ(Text("text_Cost_Dia"), "100");
}

TEST_F(UpgradeTest, AShortWalletPaysNothingRollsNothingAndChangesNoText) {
  auto item = testitems::Make(3, 2, 12, "015025115");
  // One gem stone short of the price of 12, with diamonds to spare. Both currencies have to be
  // checked before either is taken, or the diamonds would be lost.
  SetHeld(ItemCodes::Gem, 11);
  SetHeld(ItemCodes::Dia, 1000);
  popup->OpenPanel(item.get());
  world.Step();
  const std::vector<std::string> before = AllTexts();
  // An unchanged draw count proves that the refusal comes before the roll; a roll that merely
  // failed would raise it.
  const uint64_t draws = Random().DrawCount();
  ASSERT_TRUE(Upgrade());
  world.Step();
  EXPECT_EQ(Held(ItemCodes::Gem), 11);
  EXPECT_EQ(Held(ItemCodes::Dia), 1000);
  EXPECT_EQ(Random().DrawCount(), draws);
  // Compares every text at once, so a partial refresh after the refusal would show up too.
  EXPECT_EQ(AllTexts(), before);
  EXPECT_EQ(item->upgradeLevel, 0);
  EXPECT_EQ(weaponScreen->redraws, 0);
  EXPECT_FALSE(ui.IsShown(std::string(kPopup) + "/effect_Fail"));
}

TEST_F(UpgradeTest, AtPlus8TheChanceIsTenPercentForTenThousandDiamonds) {
  auto item = testitems::Make(4, 5, 20, "015025115", 8);
  // The texts are read without a step, so OpenPanel has to fill them before it returns.
  popup->OpenPanel(item.get());
  EXPECT_EQ(Text("text_Success_Rate"), "10%");
  EXPECT_EQ(Text("text_Cost_Dia"), NumberFormat::MarkRed("10,000"));
  EXPECT_EQ(Text("text_Price_Now"), "30,000");
  EXPECT_EQ(Text("text_Price_Next"), "80,000");
  EXPECT_EQ(Text("text_Level_Next"), "+9");
}

TEST_F(UpgradeTest, ThePreviewGrowsAttackAndCoinOptionsButKeepsTheWeaponTypesOwn) {
  // Attack, attack speed, explosion range, coin gain.
  auto item = testitems::Make(12, 3, 10, "019609619119", 1);
  popup->OpenPanel(item.get());
  // Works out the expected text on a clone set to the given level, so the item on show keeps its
  // own.
  auto at = [&](int32_t upgrade, int32_t code) {
    auto copy = item->Clone();
    copy->upgradeLevel = upgrade;
    return StatValue(code, copy->GetOptionValue(code)).GetValueText();
  };
  // The option codes in the order of the popup's rows.
  const int32_t codes[] = {1, 60, 61, 11};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(codes[i]);
    EXPECT_EQ(Text("text_Option1_Now_" + std::to_string(i)), at(1, codes[i]));
    EXPECT_EQ(Text("text_Option1_Next_" + std::to_string(i)), at(2, codes[i]));
  }
  // Without these two checks the loop above would also pass if upgrading changed nothing at all.
  EXPECT_NE(at(1, 1), at(2, 1));
  EXPECT_NE(at(1, 11), at(2, 11));
  // Rows 1 and 2 are attack speed and explosion range, which an upgrade leaves as they are.
  EXPECT_EQ(Text("text_Option1_Now_1"), Text("text_Option1_Next_1"));
  EXPECT_EQ(Text("text_Option1_Now_2"), Text("text_Option1_Next_2"));
  EXPECT_EQ(popup->previewItem->weaponType, WeaponType::ShotGun);
  // The ratio of the multipliers: 1.2 at +1, 1.5 at +2.
  auto base = item->Clone();
  base->upgradeLevel = 0;
  // With a base value of 100 the item at +1 gives 120 and the preview at +2 gives 150. The
  // tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(popup->previewItem->GetOptionValue(1), base->GetOptionValue(1) * 1.5, 1);
  EXPECT_NEAR(item->GetOptionValue(1), base->GetOptionValue(1) * 1.2, 1);
}

TEST_F(UpgradeTest, ASuccessRaisesTheItemAndAFailureOnlyCosts) {
  auto item = testitems::Make(3, 2, 12, "015025115");
  // Enough gem stones for exactly two attempts at 12 each. The failed one leaves the item at +0,
  // so the second costs the same 12 and 100.
  SetHeld(ItemCodes::Gem, 24);
  SetHeld(ItemCodes::Dia, 400);
  popup->OpenPanel(item.get());
  Random().Script({0xFFFFFFFFu});  // a draw of 100: fails
  ASSERT_TRUE(Upgrade());
  EXPECT_EQ(item->upgradeLevel, 0);
  EXPECT_EQ(Held(ItemCodes::Gem), 12);
  EXPECT_EQ(Held(ItemCodes::Dia), 300);
  EXPECT_TRUE(ui.IsShown(std::string(kPopup) + "/effect_Fail"));
  EXPECT_FALSE(ui.IsShown(std::string(kPopup) + "/effect_Success"));
  // The screen is redrawn after a failure as well, because the wallet has changed.
  EXPECT_EQ(weaponScreen->redraws, 1);

  Random().Script({0});  // a draw of 0: succeeds
  ASSERT_TRUE(Upgrade());
  EXPECT_EQ(item->upgradeLevel, 1);
  EXPECT_EQ(Held(ItemCodes::Gem), 0);
  EXPECT_EQ(Held(ItemCodes::Dia), 200);
  EXPECT_TRUE(ui.IsShown(std::string(kPopup) + "/effect_Success"));
  EXPECT_EQ(Text("text_Level_Now"), "+1");
  EXPECT_EQ(Text("text_Level_Next"), "+2");
  EXPECT_EQ(Text("text_Success_Rate"), "80%");
  EXPECT_EQ(Text("slot_EquipItem/tapUpgradeLevel/textUpgradeLevel"), "+1");
  // The preview has to move along with the item: now at +1, it is compared with +2.
  EXPECT_EQ(popup->previewItem->upgradeLevel, 2);
  EXPECT_EQ(weaponScreen->redraws, 2);

  ASSERT_TRUE(ui.Click(std::string(kPopup) + "/btnCancle"));
  world.Step();
  EXPECT_FALSE(ui.IsShown(kPopup));
}

TEST_F(UpgradeTest, ReachingPlus9DisablesTheAttemptAndNothingMoreIsPaid) {
  auto item = testitems::Make(3, 2, 12, "015025115", 8);
  SetHeld(ItemCodes::Gem, 100);
  // The wallet is filled well beyond the price, so that the later refusal is put down to the level
  // and not to a lack of money.
  SetHeld(ItemCodes::Dia, 100000);
  popup->OpenPanel(item.get());
  Random().Script({0});
  ASSERT_TRUE(Upgrade());
  ASSERT_EQ(item->upgradeLevel, 9);
  EXPECT_FALSE(ui.IsInteractable(std::string(kPopup) + "/btnUpgrade"));
  // The item keeps showing its sale value.
  EXPECT_EQ(Text("text_Price_Now"), "80,000");

  // Called anyway: refused before paying.
  const double gems = Held(ItemCodes::Gem);
  const double dias = Held(ItemCodes::Dia);
  const uint64_t draws = Random().DrawCount();
  // The disabled button takes no tap, so the method is called directly to show that it guards
  // itself as well.
  popup->UpgradeWeapon();
  EXPECT_EQ(Held(ItemCodes::Gem), gems);
  EXPECT_EQ(Held(ItemCodes::Dia), dias);
  EXPECT_EQ(Random().DrawCount(), draws);
  EXPECT_EQ(item->upgradeLevel, 9);
  EXPECT_TRUE(world.log().Contains(UI_Weapon_Upgrade::kMaxUpgradeTry));

  // The next item opened can be upgraded again.
  auto next = testitems::Make(4, 2, 12, "015025115", 3);
  // The same popup is used again, so the lock left by the +9 item has to be lifted when another
  // item is opened.
  popup->OpenPanel(next.get());
  EXPECT_TRUE(ui.IsInteractable(std::string(kPopup) + "/btnUpgrade"));
  EXPECT_EQ(Text("text_Level_Now"), "+3");
}

TEST_F(UpgradeTest, AnItemAtPlus9IsRefusedAtOpening) {
  auto item = testitems::Make(3, 2, 12, "015025115", 9);
  popup->OpenPanel(item.get());
  EXPECT_FALSE(ui.IsShown(kPopup));
  // The refused item is not kept either, so the popup holds no pointer to something it never
  // showed.
  EXPECT_EQ(popup->item, nullptr);
  EXPECT_TRUE(world.log().Contains("예외처리 - 장비최대강화 라서 창 안열림"));
}

}  // namespace
}  // namespace game
