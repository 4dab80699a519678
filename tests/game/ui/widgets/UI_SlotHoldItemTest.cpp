/*
 * Checks when a UI_SlotHoldItem shows the first pending weapon of the player's bag, depending on
 * whether the boot has finished and whether the slot is active. The fixture leaves the slot
 * hidden, and each test sets bootFinished before showing it. Opening a box creates the pending
 * weapon, and the background and icon are then compared with the bag.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/widgets/UI_SlotHoldItem.h"

namespace game {
namespace {

// 1/32 is exact in binary, so summed frame times pick up no rounding error.
constexpr double kFrame = 1.0 / 32;

// The game manager with its player (whose bag the slot follows) and a hidden held slot on a canvas.
struct HoldItemFixture : testing::Test {
  eng::TestWorld world;
  GameManager* manager = nullptr;
  UI_SlotHoldItem* slot = nullptr;

  HoldItemFixture() {
    manager = &content::BuildGameManager(world.world());
    manager->Player = &content::BuildPlayer(world.world());
    eng::SceneObject& root = world.Spawn("Screen");
    content::MakeCanvas(root, 0);
    eng::SceneObject& o = content::Box(root, "UI_SlotHoldItem", {160, 160});
    // Hidden before the component is added, so its references are filled in before a test first
    // activates it.
    o.SetActive(false);
    slot = &o.AddComponent<UI_SlotHoldItem>();
    slot->iconHoldBG = &content::Picture(o, "iconHoldBG", {160, 160});
    slot->iconItemHold = &content::Picture(slot->iconHoldBG->gameObject(), "iconItemHold", {120, 120});
    auto& grow = o.AddComponent<UI_Animation_ScaleGrow>();
    grow.targetRects = {&eng::RectTransform::Of(o)};
    slot->ani_Scalgrow = &grow;
    world.Step(kFrame);
  }
  EquipBoxManager& Bag() { return manager->Player->EquipItemManager->boxManager; }
  void OpenBox() {
    // The box goes into the inventory first, since OpenBoxes(1) needs one to open.
    InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, 1, false));
    ASSERT_TRUE(Bag().OpenBoxes(1));
  }
  bool BackgroundShown() const { return slot->iconHoldBG->gameObject().activeSelf(); }
  bool ShowsFirstPending() {
    EquipItem* item = Bag().GetFirstPending();
    return item && slot->iconItemHold->sprite() == item->GetSlotIcon();
  }
};

TEST_F(HoldItemFixture, ShownDuringTheBootFillsWithinATenthAfterIt) {
  GameConfig::Get().bootFinished = false;
  OpenBox();
  // Hidden by hand so that a later visible background can only be the slot's own doing.
  slot->iconHoldBG->gameObject().SetActive(false);
  slot->gameObject().SetActive(true);
  world.RunFor(1.0, kFrame);
  EXPECT_FALSE(BackgroundShown()) << "nothing before the boot has finished";
  GameConfig::Get().bootFinished = true;
  const double finished_at = world->Clock().TimeAsDouble();
  ASSERT_TRUE(world.RunUntil([&] { return BackgroundShown(); }, 100, kFrame));
  // The bound is 0.1 + 0.03125 = 0.13125 seconds, which allows four frames (0.125) but not five.
  EXPECT_LE(world->Clock().TimeAsDouble() - finished_at, 0.1 + kFrame);
  EXPECT_TRUE(ShowsFirstPending());
}

TEST_F(HoldItemFixture, ShownAfterTheBootFollowsTheWaitingWeapons) {
  GameConfig::Get().bootFinished = true;
  slot->gameObject().SetActive(true);
  EXPECT_FALSE(BackgroundShown()) << "no waiting weapon";
  OpenBox();
  // No step in between: the slot refreshes within the OpenBoxes call, and likewise within the sale
  // below.
  EXPECT_TRUE(BackgroundShown());
  EXPECT_TRUE(ShowsFirstPending());
  Bag().SellFirstPending();
  EXPECT_FALSE(BackgroundShown());
}

TEST_F(HoldItemFixture, HiddenSlotIsLeftAloneUntilShown) {
  GameConfig::Get().bootFinished = true;
  slot->gameObject().SetActive(true);
  slot->gameObject().SetActive(false);
  OpenBox();
  EXPECT_FALSE(BackgroundShown());
  slot->UpdateUI();
  EXPECT_FALSE(BackgroundShown()) << "no refresh while hidden";
  // Unlike UpdateUI, this call activates the slot, and the waiting weapon appears without a step.
  slot->PlayAnimation_ScaleGrow();
  EXPECT_TRUE(slot->gameObject().activeSelf());
  EXPECT_TRUE(BackgroundShown());
  EXPECT_TRUE(ShowsFirstPending());
}

}  // namespace
}  // namespace game
