// The supply item views on the town's supply panel of a new player's game: the item cell, the list,
// the info panel with its level-up popup and the equipped strip, with recording option lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/SupplyViewsContent.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/supply/SupplyViewLinks.h"
#include "tests/game/GameBoot.h"

namespace game {
namespace {

// Boots a game with a new player's record, finds the supply views inside the town's panel and
// drives them through clicks and direct calls. The option lines are replaced by recorders, so
// tests compare the codes, values and grades sent to them instead of drawn text. Items come from
// the game's own manager and are often given a level and count directly, which raises no change
// event, so an explicit UpdateUI or OpenUI follows. A counter on the manager's change event and
// the totals of played clips show that an action took effect once and that a refused one did
// nothing.
class RecordingOptionLine : public eng::Component, public IOptionLine {
  ENG_COMPONENT(RecordingOptionLine)

 public:
  void SetSlot(const StatValue& option, int32_t grade_) override {
    code = option.OptionCode();
    value = option.Value();
    grade = grade_;
    ++calls;
  }
  // The -1 defaults tell a line that was not written from one given grade 0, which is a real value
  // here.
  int32_t code = -1;
  double value = -1;
  int32_t grade = -1;
  int calls = 0;
};

// Takes the place of the combine popup behind its interface and keeps the items it was opened
// with, in order. It stores bare pointers and does not own them.
class RecordingCombine : public eng::Component, public ISupplyCombinePanel {
  ENG_COMPONENT(RecordingCombine)

 public:
  void OpenPanel(SupplyItem* item) override { opened.push_back(item); }
  std::vector<SupplyItem*> opened;
};

// A power of two is exact in binary, so adding up many frames brings no rounding drift near the
// one-second limit of the effect.
constexpr double kStep = 1.0 / 32;

// The driver is built from the world, so the world must stay declared before it. The raw pointers
// refer to objects living in that world and are filled in SetUp.
struct SupplyViewsTest : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  GameManager* game = nullptr;
  UI_SupplyItem_Info* info = nullptr;
  UI_SupplyLevelUp* levelUp = nullptr;
  UI_SupplyItem_Equiped* equiped = nullptr;
  Inventory_SupplyItem* inventory = nullptr;
  eng::SceneObject* supply = nullptr;
  int changes = 0;

  // The order matters: content is registered before anything is built from it, the game gets its
  // player and camera before the first step, and the record is loaded before the views are
  // searched and shown. A failed assertion here also skips the test body.
  void SetUp() override {
    content::RegisterContent(world.world());
    JCore_UI::Instance();
    // Both kinds of remote saving are switched off before the record is loaded, so the tests run
    // on local state alone.
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    eng::SceneObject& canvas = world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
    canvas.SetName("UI_Manager");
    game = &content::BuildGameManager(world.world());
    PlayerController* player = &content::BuildPlayer(world.world());
    game->Player = player;
    eng::SceneObject& follow = world.Spawn("FollowCam");
    world.Spawn("Camera", &follow).AddComponent<eng::Camera>();
    game->FollowCam = &follow.AddComponent<eng::CanvasGroup>();
    world.Step();
    ASSERT_TRUE(testboot::LoadRecord(world));
    JSoundManager* sound = JSoundManager::Instance();
    sound->RegistAudio(SoundCodes::EquipItem, eng::AudioClip::Register(world.world(), "Test/equipItem", 0.3f));
    sound->RegistAudio(SoundCodes::ReinforceIng, eng::AudioClip::Register(world.world(), "Test/reinforceING", 0.3f));
    UI_Town& town = *UI_Manager::Find()->UI_Town_Controller;
    // The panel is found by its object name. If none matches, the pointer stays null and the
    // assertion below stops the test.
    for (const auto& menu : town.panelMenus)
      if (menu->name() == "Panel_supply") supply = menu.Get();
    ASSERT_NE(supply, nullptr);
    // The argument true includes inactive objects. It is needed because the supply panel has not
    // been shown yet.
    info = supply->GetComponentInChildren<UI_SupplyItem_Info>(true);
    ASSERT_NE(info, nullptr);
    levelUp = info->UI_SupplyLevelUp.Get();
    equiped = supply->GetComponentInChildren<UI_SupplyItem_Equiped>(true);
    inventory = supply->GetComponentInChildren<Inventory_SupplyItem>(true);
    ASSERT_NE(levelUp, nullptr);
    ASSERT_NE(equiped, nullptr);
    ASSERT_NE(inventory, nullptr);
    // Swaps all eight option fields of the three views for recorders. It happens before the panel
    // is shown, so what the views write from then on can be read back through Line.
    for (auto* field : {&info->option_Equip, &info->option_Obtain, &levelUp->option_Equip, &levelUp->option_Obtain,
                        &levelUp->option_EquipNext, &levelUp->option_ObtainNext, &equiped->option_Equip,
                        &equiped->option_Obtain})
      *field = &world.Spawn("line").AddComponent<RecordingOptionLine>();
    Manager().onChanged.Add(eng::Action(eng::CallbackKey{this, &changes}, [this] { ++changes; }));
    // The town's supply panel shown, as its menu button does.
    town.panelSub->SetActive(true);
    supply->SetActive(true);
    world.Step();
  }

  SupplyItemManager& Manager() { return *game->SupplyItemManager; }
  SupplyItem& Item(int32_t kind, int32_t grade, int32_t tier) { return *Manager().GetItem(kind, grade, tier); }
  // Works only for the fields swapped in SetUp: with another component the cast gives null, which
  // is dereferenced here.
  static RecordingOptionLine& Line(const eng::Ref<eng::Component>& field) {
    return *dynamic_cast<RecordingOptionLine*>(field.Get());
  }
  // Gives an empty string when the notice or its text does not exist, so a comparison fails
  // instead of crashing.
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
  // Goes from the sound code to its registered clip and counts plays under the clip's name. An
  // unregistered code gives 0. The count is a running total for the test, so a refused action is
  // seen as an unchanged number.
  int Plays(int32_t code) const {
    const auto& clips = JSoundManager::Instance()->clips;
    auto it = clips.find(code);
    return it == clips.end() || !it->second ? 0 : ui.OneShots(it->second->name());
  }
  static int Stars(const Slot_SupplyItem& slot) {
    int n = 0;
    for (const auto& star : slot.stars) n += star->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(SupplyViewsTest, InfoShowsBothEffectsOfTheItemsLevel) {
  SupplyItem& item = Item(1, 1, 3);
  // The level is set by hand, without pieces. The owned effect is a fifth of the equip effect
  // here: 1620 / 5 = 324.
  item.level = 3;
  info->OpenUI(&item);
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(info->textName->text(), item.GetName());
  EXPECT_EQ(Line(info->option_Equip).code, 87);
  EXPECT_DOUBLE_EQ(Line(info->option_Equip).value, 1620);
  EXPECT_EQ(Line(info->option_Equip).grade, 0);
  EXPECT_EQ(Line(info->option_Obtain).code, 85);
  EXPECT_DOUBLE_EQ(Line(info->option_Obtain).value, 324);
  EXPECT_EQ(info->textEquip->text(), "장착하기");
  const struct {
    int32_t kind;
    int32_t code;
  } kKinds[] = {{2, 86}, {3, 97}};
  // The equip code depends on the kind, 87 for kind 1, 86 for 2 and 97 for 3, and is written for
  // unowned items as well.
  for (const auto& k : kKinds) {
    info->OpenUI(&Item(k.kind, 0, 0));
    EXPECT_EQ(Line(info->option_Equip).code, k.code);
  }
}

TEST_F(SupplyViewsTest, BeforeAndNextStepThroughTheKindInGradeThenTierOrder) {
  // Only the two ends of the kind close a direction. Tier 0 of grade 2 and tier 4 of grade 1 have
  // neighbours in the adjoining grade, so both buttons stay open.
  const struct {
    int32_t grade, tier;
    bool before, next;
  } kCases[] = {{0, 0, false, true}, {4, 4, true, false}, {2, 0, true, true}, {1, 4, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.grade << "," << c.tier);
    info->OpenUI(&Item(1, c.grade, c.tier));
    EXPECT_EQ(info->btn_Before->interactable(), c.before);
    EXPECT_EQ(info->btn_Next->interactable(), c.next);
  }
  // Next crosses from tier 4 of grade 1 to tier 0 of grade 2. Two steps back then pass the
  // starting item and land on tier 3.
  info->OpenUI(&Item(1, 1, 4));
  info->btn_Next->Click();
  EXPECT_EQ(info->Item(), &Item(1, 2, 0));
  info->btn_Before->Click();
  info->btn_Before->Click();
  EXPECT_EQ(info->Item(), &Item(1, 1, 3));
}

TEST_F(SupplyViewsTest, EquippingNeedsTheItemAndAFreeSlot) {
  SupplyItem& first = Item(1, 0, 0);
  SupplyItem& second = Item(1, 0, 1);
  // The item is refused while unowned, although the slot is free. One piece makes it owned.
  info->OpenUI(&first);
  info->btn_Equip->Click();
  EXPECT_EQ(Notice(), "보유하지 않은 아이템입니다");
  EXPECT_FALSE(Manager().IsEquipped(&first));
  first.AddCount(1);
  second.AddCount(1);
  info->btn_Equip->Click();
  EXPECT_TRUE(Manager().IsEquipped(&first));
  EXPECT_EQ(Plays(SoundCodes::EquipItem), 1);
  info->UpdateUI();
  EXPECT_EQ(info->textEquip->text(), "장착해제");
  // The new player has a single slot and the first item holds it, so the second is refused even
  // though it is owned.
  info->OpenUI(&second);
  info->btn_Equip->Click();
  EXPECT_EQ(Notice(), "장착 슬롯이 부족합니다");
  EXPECT_FALSE(Manager().IsEquipped(&second));
  // Still one play: the refusal is silent. Unequipping below uses the same sound and brings the
  // total to two.
  EXPECT_EQ(Plays(SoundCodes::EquipItem), 1);
  info->OpenUI(&first);
  info->btn_Equip->Click();
  EXPECT_FALSE(Manager().IsEquipped(&first));
  EXPECT_EQ(Plays(SoundCodes::EquipItem), 2);
}

TEST_F(SupplyViewsTest, InfoOpensTheCombineAndLevelUpPopupsForItsItem) {
  auto& combine = world.Spawn("combine").AddComponent<RecordingCombine>();
  // Replaces the linked popup before the click, so the request lands in the recorder.
  info->UI_SupplyCombine = &combine;
  SupplyItem& item = Item(2, 1, 1);
  item.AddCount(3);
  info->OpenUI(&item);
  info->btn_Combine->Click();
  EXPECT_THAT(combine.opened, testing::ElementsAre(&item));
  info->btn_LevelUp->Click();
  EXPECT_TRUE(levelUp->gameObject().activeSelf());
  EXPECT_EQ(levelUp->Item(), &item);
}

TEST_F(SupplyViewsTest, LevelUpMaxSpendsWhatThePiecesAllow) {
  SupplyItem& item = Item(1, 2, 2);
  // Level 1 costs 5 pieces and level 2 costs 30. From 12 pieces one level is bought, leaving 7,
  // and the run stops because 7 is under 30.
  item.level = 1;
  item.count = 12;
  info->OpenUI(&item);
  info->btn_LevelUp->Click();
  ASSERT_TRUE(levelUp->gameObject().activeSelf());
  EXPECT_TRUE(levelUp->btnLevelUpMax->interactable());
  const int before = changes;
  levelUp->btnLevelUpMax->Click();
  EXPECT_FALSE(levelUp->gameObject().activeSelf());
  EXPECT_EQ(item.level, 2);
  EXPECT_EQ(item.count, 7);
  EXPECT_EQ(Plays(SoundCodes::ReinforceIng), 1);
  // One change event and one sound stand for the whole run of levels.
  EXPECT_EQ(changes, before + 1);
  // Once: nothing without enough pieces.
  levelUp->OpenPanel(&item);
  EXPECT_FALSE(levelUp->btnLevelUp->interactable());
  // Called past the disabled button: with 7 of 30 pieces nothing changes and the popup stays open.
  levelUp->LevelUpOnce();
  EXPECT_TRUE(levelUp->gameObject().activeSelf());
  EXPECT_EQ(item.level, 2);
  item.count = 30;
  // The count was written directly, so the button has to be evaluated again before it accepts the
  // click.
  levelUp->UpdateUI();
  levelUp->btnLevelUp->Click();
  EXPECT_EQ(item.level, 3);
  EXPECT_EQ(item.count, 0);
  // Two events for two successful level-ups. The refused attempt between them raised none.
  EXPECT_EQ(changes, before + 2);
}

TEST_F(SupplyViewsTest, NextLevelCopyTakesTwoStepsFromLevelZeroAndLeavesTheItem) {
  // An unowned item is previewed at level 2: 1 piece pays for level 1 and another 5 for level 2,
  // so 1 becomes -5. From level 2, 40 - 30 leaves 10, and from level 5 the cost is 100. The copy
  // may go below zero, since it only feeds the preview.
  const struct {
    int32_t level, count;
    int32_t nextLevel, nextCount;
  } kCases[] = {{0, 1, 2, -5}, {1, 0, 2, -5}, {2, 40, 3, 10}, {5, 0, 6, -100}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    SupplyItem& item = Item(3, 1, 1);
    item.level = c.level;
    item.count = c.count;
    levelUp->OpenPanel(&item);
    // Read again in each pass, after OpenPanel has set up the preview for the new state.
    SupplyItem* next = levelUp->slot_ItemNext->Item();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->level, c.nextLevel);
    EXPECT_EQ(next->count, c.nextCount);
    // The preview works on a copy. If it shared the item, merely opening the popup would change
    // the player's progress.
    EXPECT_EQ(item.level, c.level);
    EXPECT_EQ(item.count, c.count);
    // Grade 1 is passed only with the next-level line, while the line for the current level gets
    // 0.
    EXPECT_EQ(Line(levelUp->option_EquipNext).grade, 1);
    EXPECT_DOUBLE_EQ(Line(levelUp->option_EquipNext).value, next->GetEquipEffect());
    EXPECT_DOUBLE_EQ(Line(levelUp->option_Obtain).value, item.GetOwnedEffect());
    EXPECT_EQ(Line(levelUp->option_Obtain).grade, 0);
  }
}

TEST_F(SupplyViewsTest, TopLevelShowsFiveStarsTheAmountAloneAndRefusesTheLevelUp) {
  SupplyItem& item = Item(1, 4, 4);
  // Level 6 is the top. It has no further cost, so the amount appears without a slash and the bar
  // is full.
  item.level = 6;
  item.count = 42;
  info->OpenUI(&item);
  Slot_SupplyItem& slot = *info->slot;
  EXPECT_EQ(Stars(slot), 5);
  EXPECT_EQ(slot.textAmount->text(), "42");
  EXPECT_FLOAT_EQ(slot.sliderAmount->value(), 1);
  info->btn_LevelUp->Click();
  EXPECT_EQ(Notice(), "아이템이 최대 레벨 입니다!");
  // The refusal comes from the info panel, before the popup opens.
  EXPECT_FALSE(levelUp->gameObject().activeSelf());
}

TEST_F(SupplyViewsTest, SlotShowsPiecesAgainstTheCombineCountOrTheLevelCost) {
  // In combine mode the target is 5 at any level listed. Otherwise it is the cost of the next
  // level: 1, 5 and 30 from levels 0, 1 and 2. Stars are one fewer than the level and not below
  // zero, so level 3 has two. The cover appears in the row with neither level nor pieces.
  const struct {
    bool combine;
    int32_t level, count;
    const char* text;
    float bar;
    int stars;
    bool cover;
  } kCases[] = {
      {true, 0, 0, "0 / 5", 0, 0, true},   {true, 3, 2, "2 / 5", 0.4f, 2, false},
      {false, 1, 4, "4 / 5", 0.8f, 0, false}, {false, 2, 15, "15 / 30", 0.5f, 1, false},
      {false, 0, 1, "1 / 1", 1, 0, false},
  };
  Slot_SupplyItem& slot = *info->slot;
  SupplyItem& item = Item(1, 0, 2);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // The mode has to be set before the refresh, which picks the target count from it.
    slot.ModeCombine = c.combine;
    item.level = c.level;
    item.count = c.count;
    slot.SetItem(&item);
    slot.UpdateUI();
    EXPECT_TRUE(slot.gameObject().activeSelf());
    EXPECT_EQ(slot.textAmount->text(), c.text);
    EXPECT_FLOAT_EQ(slot.sliderAmount->value(), c.bar);
    EXPECT_EQ(Stars(slot), c.stars);
    EXPECT_EQ(slot.objectNotActive->activeSelf(), c.cover);
    EXPECT_EQ(slot.textInfo->text(), "D");
  }
  // A slot without an item hides itself, which is how unused cells disappear.
  slot.SetItem(nullptr);
  slot.UpdateUI();
  EXPECT_FALSE(slot.gameObject().activeSelf());
}

TEST_F(SupplyViewsTest, UpgradeEffectHidesAfterASecondOrWhenTheSlotHides) {
  Slot_SupplyItem& slot = *info->slot;
  info->OpenUI(&Item(1, 0, 0));
  slot.ActiveEffect();
  EXPECT_TRUE(slot.UI_Effect_Upgrade->activeSelf());
  // 0.9 seconds keeps the effect and a further 0.2 takes it past one second.
  world.RunFor(0.9, kStep);
  EXPECT_TRUE(slot.UI_Effect_Upgrade->activeSelf());
  world.RunFor(0.2, kStep);
  EXPECT_FALSE(slot.UI_Effect_Upgrade->activeSelf());
  slot.ActiveEffect();
  slot.gameObject().SetActive(false);
  // The effect's own flag must be cleared, not just hidden by the inactive slot, or it would
  // reappear when the slot is shown again.
  EXPECT_FALSE(slot.UI_Effect_Upgrade->activeSelf());
}

TEST_F(SupplyViewsTest, ListSortsHigherGradesFirstAndLowerTiersFirst) {
  std::vector<SupplyItem*> items = Manager().GetItems(2);
  inventory->SetItems(&items);
  ASSERT_EQ(inventory->slots.size(), 25u);
  // The expected position is (4 - g) * 5 + t: grade 4 tier 0 comes first at 0, grade 0 tier 4 last
  // at 24.
  for (int32_t g = 0; g < 5; ++g)
    for (int32_t t = 0; t < 5; ++t)
      EXPECT_EQ(inventory->GetSlot((4 - g) * 5 + t)->Item(), &Item(2, g, t)) << g << "," << t;
  std::vector<SupplyItem*> few = {&Item(2, 0, 3), &Item(2, 3, 4), &Item(2, 3, 0)};
  inventory->SetItems(&few);
  // The caller's vector itself is sorted, so whoever passes a list must expect its order to
  // change.
  EXPECT_THAT(few, testing::ElementsAre(&Item(2, 3, 0), &Item(2, 3, 4), &Item(2, 0, 3)));
  EXPECT_TRUE(inventory->slots[2]->gameObject().activeSelf());
  // The list was filled with 25 items before, so the cells past the third must be hidden again.
  EXPECT_FALSE(inventory->slots[3]->gameObject().activeSelf());
  inventory->SetItems(nullptr);
  EXPECT_FALSE(inventory->slots[3]->gameObject().activeSelf());
}

TEST_F(SupplyViewsTest, LockButtonsTellTheDistanceEachSlotNeeds) {
  // The strip asks this function for the current kind, so the kind can change without another
  // Init.
  equiped->Init([] { return 1; });
  equiped->UpdateUI();
  EXPECT_FALSE(equiped->btnLocks[0]->gameObject().activeSelf());
  for (int k = 1; k < 5; ++k) EXPECT_TRUE(equiped->btnLocks[static_cast<size_t>(k)]->gameObject().activeSelf()) << k;
  // A floor is 10,000 m long and a full one still counts as its own floor: 10,000 is floor 1,
  // 15,000 is floor 2 at 5,000 and 25,000 is floor 3 at 5,000.
  const struct {
    int index;
    const char* text;
  } kCases[] = {{4, "채굴 거리 2층 - 5,000m 필요"}, {3, "채굴 거리 1층 - 10,000m 필요"},
                {1, "채굴 거리 1층 - 2,000m 필요"}, {0, "채굴 거리 1층 - 0m 필요"}};
  for (const auto& c : kCases) {
    equiped->btnLocks[static_cast<size_t>(c.index)]->Click();
    EXPECT_EQ(Notice(), c.text);
  }
  EXPECT_EQ(UI_SupplyItem_Equiped::UnlockMessage(20000), "채굴 거리 2층 - 10,000m 필요");
  EXPECT_EQ(UI_SupplyItem_Equiped::UnlockMessage(25000), "채굴 거리 3층 - 5,000m 필요");
}

TEST_F(SupplyViewsTest, StripShowsTheEquippedItemsAndTotals) {
  int32_t kind = 1;
  // Captured by reference, so assigning the local variable later switches the strip to another
  // kind.
  equiped->Init([&kind] { return kind; });
  Manager().equipSlotCount = 2;
  SupplyItem& a = Item(1, 1, 0);
  SupplyItem& b = Item(1, 2, 0);
  SupplyItem& spare = Item(1, 0, 4);
  // One piece raises each of the three to level 1. Only two are equipped, and the third shows that
  // the owned total is not limited to the slots.
  for (SupplyItem* item : {&a, &b, &spare}) item->AddCount(1);
  ASSERT_TRUE(Manager().ToggleEquip(&a));
  ASSERT_TRUE(Manager().ToggleEquip(&b));
  equiped->UpdateUI();
  EXPECT_EQ(equiped->slots[0]->Item(), &a);
  EXPECT_EQ(equiped->slots[1]->Item(), &b);
  EXPECT_FALSE(equiped->slots[2]->gameObject().activeSelf());
  EXPECT_FALSE(equiped->btnLocks[1]->gameObject().activeSelf());
  EXPECT_TRUE(equiped->btnLocks[2]->gameObject().activeSelf());
  EXPECT_EQ(Line(equiped->option_Equip).code, 87);
  // Equip effects are summed over the two equipped items, and the owned effects over the three
  // held ones.
  EXPECT_DOUBLE_EQ(Line(equiped->option_Equip).value, 80 + 600);
  EXPECT_EQ(Line(equiped->option_Obtain).code, 85);
  EXPECT_DOUBLE_EQ(Line(equiped->option_Obtain).value, 16 + 120 + 10);  // the spare counts, unowned ones not
  // Unequipping slot 0 moves the second item up.
  const int before = changes;
  equiped->btnUnEquips[0]->Click();
  EXPECT_EQ(changes, before + 1);
  EXPECT_EQ(Plays(SoundCodes::EquipItem), 1);
  equiped->UpdateUI();
  EXPECT_EQ(equiped->slots[0]->Item(), &b);
  EXPECT_FALSE(equiped->slots[1]->gameObject().activeSelf());
  // An empty position does nothing.
  equiped->btnUnEquips[1]->Click();
  EXPECT_EQ(changes, before + 1);
  EXPECT_EQ(Plays(SoundCodes::EquipItem), 1);
  // A kind without items leaves the strip alone.
  kind = 9;
  // The recorder is cleared first, so a count of 0 proves that this refresh wrote nothing. The
  // slot likewise keeps its last item.
  Line(equiped->option_Equip).calls = 0;
  equiped->UpdateUI();
  EXPECT_EQ(Line(equiped->option_Equip).calls, 0);
  EXPECT_EQ(equiped->slots[0]->Item(), &b);
}

}  // namespace
}  // namespace game
