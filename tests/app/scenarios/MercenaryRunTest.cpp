// The mercenary and equipment screens in a booted game, pressed the way a player does: mercenaries
// drawn from the shop's unit box, combined and placed in the squad on the unit screen, two squad
// positions swapped by a drag, a weapon type enhanced with spare top-level mercenaries, and a new
// weapon upgraded and worn on the equipment screen. Each step changes its owner's saved text, and a
// second run on the folder reads every change back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/units/UnitScreenLinks.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;
using game::SaveKeys;

constexpr int kFramesPerSecond = 60;
constexpr const char* kShop = "UI_Manager/UI_Town/PanelSub/Panel_shop/";
constexpr const char* kBox = "UI_Manager/BoxManager/";
constexpr const char* kUnits = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/";
constexpr const char* kEnhance = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/Panel_WeaponEnhance/";
constexpr const char* kDetail = "UI_Manager/UI_WeaponBox_Detail/";
constexpr const char* kWeaponScreen = "UI_Manager/UI_WeaponBox_Detail/ui_Weapon";
constexpr const char* kWeapon = "UI_Manager/UI_WeaponBox_Detail/ui_Weapon/";

game::PlayerController& Player() { return *game::GameManager::Find()->Player; }
void Give(int code, double amount) {
  game::InventoryManager::Instance().Insert(game::ItemAmount(code, amount, false));
}

// Every owned unit's count by code.
std::map<int32_t, int32_t> UnitCounts() {
  std::map<int32_t, int32_t> counts;
  for (const auto& unit : Player().UnitManager->units())
    if (unit->GetCount() > 0) counts[unit->GetCode()] = unit->GetCount();
  return counts;
}

// The owners' texts as the next save writes them.
std::map<int32_t, std::string> LiveTexts() { return GameRun::CapturedTexts(); }

// A menu of the town bar opened on its open face (a close face left from before is pressed first).
bool OpenMenu(GameRun& run, eng::UiDriver& ui, const std::string& menu) {
  const std::string bar = "UI_Manager/UI_Town/MenuBar/" + menu + "/";
  if (ui.IsShown(bar + "ButtonClose") && !run.PressWhenReady(bar + "ButtonClose")) return false;
  if (!run.PressWhenReady(bar + "ButtonOpen")) return false;
  run.PlaySeconds(1);  // the panel slides in
  return true;
}

// A tab pressed unless it is the one already selected (a selected tab cannot be pressed).
bool SelectTab(GameRun& run, eng::UiDriver& ui, const std::string& path) {
  if (!ui.IsInteractable(path)) return ui.IsShown(path);
  return run.PressWhenReady(path);
}

// The units' worth in first-level units: a level is five of the level below, and combining keeps it.
int64_t FirstLevelWorth(const std::map<int32_t, int32_t>& counts) {
  int64_t worth = 0;
  for (const auto& [code, count] : counts) {
    const game::UnitItem* unit = Player().UnitManager->GetUnit(code);
    int64_t each = 1;
    for (int32_t level = 0; level < unit->GetLevel(); ++level) each *= 5;
    worth += each * count;
  }
  return worth;
}

int32_t UnitCodeAt(int32_t position) {
  const game::Character* character = Player().CharacterManager->GetCharacter(position);
  return character && character->unit ? character->unit->GetCode() : -1;
}

// What the screens changed, read back by the second run.
struct Changes {
  RunOutcome outcome;
  std::map<int32_t, std::string> texts;  // the changed owners' texts at quit
  int32_t position1 = -1;                // the units at the two swapped positions
  int32_t position4 = -1;
  int32_t enhanceLevel = 0;  // the rifle's enhancement
  uint64_t enhancePoints = 0;
  int32_t wornKind = 0;  // the upgraded weapon, worn
  int32_t wornUpgrade = 0;
};

constexpr int32_t kDraws = 2 * 500;
constexpr int32_t kDiamondsPerDraw = 150;
// The squad positions the record distance opens first: 4 at 5 m and 1 at 100 m.
constexpr int32_t kFirstPositions[] = {4, 1};
const std::vector<int32_t> kChangedKeys = {SaveKeys::Characters, SaveKeys::Units, SaveKeys::UnitBox,
                                           SaveKeys::WeaponEnhance};

Changes PlayMercenaryAndEquipmentScreens(const std::filesystem::path& folder) {
  Changes changes;
  GameRun run(folder);
  run.SkipTutorial();
  if (!run.Boot()) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return changes;
  }
  eng::UiDriver ui(run.world());
  EXPECT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 10 * kFramesPerSecond));
  // The squad digs to 100 m, which opens its first two positions.
  auto& depth = Player().MovingController->MoveAmountController;
  EXPECT_TRUE(run.PlayUntil([&] { return depth.GetBestDepth() >= 100; }, 6 * GameRun::kFramesPerMinute));
  for (int32_t position : kFirstPositions) {
    EXPECT_FALSE(Player().CharacterManager->GetCharacter(position)->IsLocked()) << position;
    EXPECT_EQ(UnitCodeAt(position), -1);
  }
  EXPECT_TRUE(UnitCounts().empty()) << "a new player owns no mercenaries";
  const auto before = LiveTexts();

  // Drawn: two boxes of 500 from the shop's unit page. A new player holds no diamonds and earns them
  // far slower, so the wallet is given the price.
  Give(ItemCodes::Dia, kDraws * kDiamondsPerDraw);
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE(box);
    if (!OpenMenu(run, ui, "Btn_Menu_Shop") || !SelectTab(run, ui, std::string(kShop) + "tap/Tab2") ||
        !run.PressWhenReady(std::string(kShop) + "Pages/Panel_UnitBox/Slot_UnitBox2/btnBuy") ||
        !run.PressWhenReady(std::string(kShop) + "UI_Shop_CheckBuy/btnBuy") ||
        !run.PressWhenReady(std::string(kBox) + "btnClose"))
      return changes;
  }
  EXPECT_EQ(Held(ItemCodes::Dia), 0);
  const auto drawn = UnitCounts();
  EXPECT_EQ(FirstLevelWorth(drawn), kDraws);

  // Combined: every five alike make one of the next level, up to the top level.
  if (!OpenMenu(run, ui, "Btn_Menu_Unit") || !run.PressWhenReady(std::string(kUnits) + "btnCombineAll"))
    return changes;
  const auto combined = UnitCounts();
  EXPECT_EQ(FirstLevelWorth(combined), kDraws) << "combining keeps the worth";
  int32_t drawn_total = 0, combined_total = 0, top_level = 0;
  for (const auto& [code, count] : drawn) drawn_total += count;
  for (const auto& [code, count] : combined) {
    combined_total += count;
    if (Player().UnitManager->GetUnit(code)->GetLevel() == game::UnitItem::MaxLevel) top_level += count;
  }
  EXPECT_LT(combined_total, drawn_total);
  EXPECT_GT(top_level, 0) << "125 alike make one of the top level";

  // Equipped: the open positions take the strongest units.
  if (!run.PressWhenReady(std::string(kUnits) + "btnAutoEquip")) return changes;
  const int32_t first = UnitCodeAt(1);
  const int32_t second = UnitCodeAt(4);
  EXPECT_NE(first, -1);
  EXPECT_NE(second, -1);
  EXPECT_NE(first, second);

  // Swapped: a drag from one position onto the other. The swap's guide event is raised only while the
  // swap guide quest is the current one; reaching it takes dozens of quests, so the guide manager's
  // current quest is set to it for the drag (the guide quests are off in this run: nothing else reads
  // it).
  std::vector<std::string> signals;
  const eng::CallbackKey listener{&signals, &signals};
  game::GameEvents::Get().onGuideSignal.AddListener(
      eng::Callback<std::string>(listener, [&signals](std::string s) { signals.push_back(s); }));
  game::TutorialManager& guide = *game::GameManager::Find()->TutorialManager;
  const int32_t quest = guide.currentStepId;
  guide.currentStepId = game::UnitScreenLinks::kSwitchStep;
  const std::string positions = std::string(kUnits) + "Panel_Unit_Equiped/Slot_EquipedUnit";
  EXPECT_TRUE(ui.Drag(positions + "1", ui.CenterOf(positions + "4")));
  run.PlayFrames(2);
  guide.currentStepId = quest;
  game::GameEvents::Get().onGuideSignal.RemoveListener(eng::Callback<std::string>(listener, nullptr));
  EXPECT_EQ(signals, std::vector<std::string>{"unit_switch"});
  changes.position1 = UnitCodeAt(1);
  changes.position4 = UnitCodeAt(4);
  EXPECT_EQ(changes.position1, second);
  EXPECT_EQ(changes.position4, first);

  // Enhanced: the rifle's page feeds its spare top-level mercenaries.
  game::WeaponEnhance& rifle = *Player().WeaponEnhanceManager->Get(game::WeaponType::AssaultRifle);
  EXPECT_EQ(rifle.GetPoints(), 0u);
  if (!run.PressWhenReady(std::string(kUnits) + "btnWeaponEnhance") ||
      !run.PressWhenReady(std::string(kEnhance) + "btnAuto") ||
      !run.PressWhenReady(std::string(kEnhance) + "btnUpgrade"))
    return changes;
  changes.enhanceLevel = rifle.GetLevel();
  changes.enhancePoints = rifle.GetPoints();
  EXPECT_TRUE(changes.enhanceLevel > 0 || changes.enhancePoints > 0) << "the feed counts";
  EXPECT_NE(ui.Text(std::string(kEnhance) + "textExp"), "0 / 500");
  if (!run.PressWhenReady(std::string(kEnhance) + "btnClose") ||
      !run.PressWhenReady("UI_Manager/UI_Town/MenuBar/Btn_Menu_Unit/ButtonClose"))
    return changes;

  // Upgraded and worn: a weapon box opened on the equipment screen, its weapon upgraded in the
  // upgrade popup and worn. The player is given the box and the upgrade's gemstones and diamonds (a new
  // player holds none), and the popup is opened through the weapon screen's own handler: its button is
  // always hidden.
  Give(ItemCodes::WeaponBox, 1);
  Give(ItemCodes::Gem, 1000);
  Give(ItemCodes::Dia, 10000);
  if (!run.PressWhenReady("UI_Manager/UI_Town/Btn_OpenUI_WeaponBoxDetail/btn")) return changes;
  run.PlaySeconds(1);
  if (!run.PressWhenReady(std::string(kDetail) + "Btn_NewEquip")) return changes;
  EXPECT_TRUE(
      run.PlayUntil([&] { return ui.IsShown(std::string(kWeapon) + "btn_Equip"); }, 3 * kFramesPerSecond));
  game::EquipBoxManager& bag = Player().EquipItemManager->boxManager;
  game::EquipItem* drawn_weapon = bag.GetFirstPending();
  if (!drawn_weapon) {
    ADD_FAILURE() << "the box drew nothing";
    return changes;
  }
  EXPECT_EQ(drawn_weapon->upgradeLevel, 0);
  changes.wornKind = drawn_weapon->kind;
  ui.Get(kWeaponScreen)->GetComponent<game::UI_Weapon>()->OnClickUpgrade();
  run.PlayFrames(2);
  const std::string popup = std::string(kWeapon) + "UI_Weapon_Upgrade/";
  for (int attempt = 0; attempt < 3; ++attempt)
    if (!run.PressWhenReady(popup + "btnUpgrade")) return changes;
  changes.wornUpgrade = drawn_weapon->upgradeLevel;
  EXPECT_GT(changes.wornUpgrade, 0);
  EXPECT_EQ(ui.Text(popup + "text_Level_Now"), "+" + std::to_string(changes.wornUpgrade));
  if (!run.PressWhenReady(popup + "btnCancle") || !run.PressWhenReady(std::string(kWeapon) + "btn_Equip"))
    return changes;
  const game::EquipItem* worn = Player().EquipItemManager->GetItem(changes.wornKind);
  if (!worn) {
    ADD_FAILURE() << "nothing worn of kind " << changes.wornKind;
    return changes;
  }
  EXPECT_EQ(worn->upgradeLevel, changes.wornUpgrade);

  // Every step changed its owner's text.
  const auto after = LiveTexts();
  std::vector<int32_t> keys = kChangedKeys;
  keys.push_back(SaveKeys::EquipItemBase + changes.wornKind);
  for (int32_t key : keys) {
    SCOPED_TRACE(key);
    EXPECT_NE(before.at(key), after.at(key));
    changes.texts[key] = after.at(key);
  }
  EXPECT_TRUE(after.at(SaveKeys::EquipItemBase + changes.wornKind)
                  .ends_with("_" + std::to_string(changes.wornUpgrade)));
  // Every picture the screens asked for is registered but the stat lines' icons: the built-in stat kinds
  // have no icon name, which the atlas answers with its fallback and a logged line.
  for (const std::string& text : run.world().log().Texts(eng::LogLevel::Error))
    EXPECT_EQ(text, "해당 코드의 아이템 이미지을 찾을수 없습니다 : ");
  // The game minute played out, for its progress line.
  EXPECT_TRUE(run.PlayUntil([&] { return !run.progress().empty(); }, GameRun::kFramesPerMinute));
  run.Quit();
  changes.outcome = OutcomeOf(run);
  return changes;
}

TEST(MercenaryRunTest, DrawCombineEquipSwapEnhanceAndUpgradeAreSavedAndReadBack) {
  ScratchFolder folder;
  ScratchFolder twin;
  const Changes changes = PlayMercenaryAndEquipmentScreens(folder.path());
  // One seed on a second fresh folder plays alike.
  ExpectSameOutcome(changes.outcome, PlayMercenaryAndEquipmentScreens(twin.path()).outcome);
  ASSERT_FALSE(changes.texts.empty());

  GameRun resumed(folder.path());
  resumed.SkipTutorial();
  ASSERT_TRUE(resumed.Boot());
  EXPECT_EQ(UnitCodeAt(1), changes.position1);
  EXPECT_EQ(UnitCodeAt(4), changes.position4);
  const game::WeaponEnhance& rifle = *Player().WeaponEnhanceManager->Get(game::WeaponType::AssaultRifle);
  EXPECT_EQ(rifle.GetLevel(), changes.enhanceLevel);
  EXPECT_EQ(rifle.GetPoints(), changes.enhancePoints);
  const game::EquipItem* worn = Player().EquipItemManager->GetItem(changes.wornKind);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->upgradeLevel, changes.wornUpgrade);
  const auto texts = LiveTexts();
  for (const auto& [key, text] : changes.texts) EXPECT_EQ(texts.at(key), text) << "key " << key;
  resumed.Quit();
}

}  // namespace
}  // namespace scenarios
