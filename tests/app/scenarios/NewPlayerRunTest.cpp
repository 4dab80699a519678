// A new player's first five game minutes from the boot on, the save on quit, and a second run on the
// same folder that picks the record up where the first left it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/BonusController.h"
#include "game/mine/MineController.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;
using game::SaveKeys;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsSupersetOf;
using testing::StartsWith;

// The boxes given for each 50 metres of new record depth on the first floor.
constexpr double kDepthGiftBoxes = 20;

// The keys a new player's record holds after a few minutes in the mine, by owner: the inventory and
// its paid parts, the guide quests' counters and claims, the depth and floor, the records and floor
// records, the characters and their option levels, the permanent stats, the units, both attendance
// calendars, the four side modes, the equipment box, its data and level, the ads timer, the supply
// items of each kind, their worn sets and slot count, the seven worn equipment slots, the options, the
// sound, the weapon enhancement, the shop's one-time products, the supply and unit box levels, the
// automatic bonus store and the advertisement buffs.
// clang-format off
const std::vector<int32_t> kNewPlayerKeys = {
    SaveKeys::Inventory, SaveKeys::InventoryPaid, SaveKeys::TutorialCounters, SaveKeys::TutorialCompleted,
    SaveKeys::MoveAmount, SaveKeys::MoveFloor, SaveKeys::Record, SaveKeys::FloorRecords,
    SaveKeys::Characters, SaveKeys::CharacterOptionLevel, SaveKeys::SoulStats, SaveKeys::GemStats,
    SaveKeys::Units, SaveKeys::AttendanceMonth, SaveKeys::AttendanceNew,
    SaveKeys::InfiniteMine, SaveKeys::GoldenTemple, SaveKeys::BlockMode, SaveKeys::BossMode,
    SaveKeys::EquipBox, SaveKeys::EquipBoxData, SaveKeys::EquipLevel, SaveKeys::AdsTimer,
    SaveKeys::SupplyItemsBase + 1, SaveKeys::SupplyItemsBase + 2, SaveKeys::SupplyItemsBase + 3,
    SaveKeys::SupplyEquippedBase + 1, SaveKeys::SupplyEquippedBase + 2, SaveKeys::SupplyEquippedBase + 3,
    SaveKeys::SupplySlotCount,
    SaveKeys::EquipItemBase + 1, SaveKeys::EquipItemBase + 2, SaveKeys::EquipItemBase + 3,
    SaveKeys::EquipItemBase + 4, SaveKeys::EquipItemBase + 5, SaveKeys::EquipItemBase + 6,
    SaveKeys::EquipItemBase + 7,
    SaveKeys::Options, SaveKeys::Sound, SaveKeys::WeaponEnhance,
    SaveKeys::ProductAdsSkip, SaveKeys::ProductAutoBonus, SaveKeys::ProductPass1, SaveKeys::ProductPass2,
    SaveKeys::SupplyBoxBase + 1, SaveKeys::SupplyBoxBase + 2, SaveKeys::SupplyBoxBase + 3, SaveKeys::UnitBox,
    SaveKeys::AutoBonus, SaveKeys::AdsBuff};
// clang-format on

constexpr int kEnergyCodes[] = {ItemCodes::EnergyInfiniteMine, ItemCodes::EnergyGoldenTemple,
                                ItemCodes::EnergyBlock, ItemCodes::Energy};

std::set<int32_t> KeysOf(const std::map<int32_t, std::string>& texts) {
  std::set<int32_t> keys;
  for (const auto& [key, text] : texts) keys.insert(key);
  return keys;
}

// The metres in a progress line's first "1층 - 126m" (floor and metres).
double MetresIn(const std::string& line) {
  const std::string separator = "층 - ";
  const size_t floor_end = line.find(separator);
  const size_t m = line.find('m', floor_end);
  if (floor_end == std::string::npos || m == std::string::npos) return -1;
  size_t floor_start = floor_end;
  while (floor_start > 0 && std::isdigit(static_cast<unsigned char>(line[floor_start - 1]))) --floor_start;
  const std::string floor = line.substr(floor_start, floor_end - floor_start);
  const size_t metres_start = floor_end + separator.size();
  const std::string metres = line.substr(metres_start, m - metres_start);
  return std::stod(floor) * 10000 + std::stod(metres);
}

// The numbers in a progress line's "coins 1,234".
double CoinsIn(const std::string& line) {
  const size_t at = line.find("coins ");
  if (at == std::string::npos) return -1;
  std::string digits;
  for (size_t i = at + 6;
       i < line.size() && (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == ','); ++i)
    if (line[i] != ',') digits += line[i];
  return digits.empty() ? -1 : std::stod(digits);
}

TEST(NewPlayerRunTest, FiveGameMinutesDigSaveEveryOwnerAndASecondRunResumes) {
  ScratchFolder folder;
  std::optional<game::JSaveFile> first_save;
  double first_metres = 0;
  double first_coins = 0;
  double first_boxes = 0;
  {
    GameRun run(folder.path());
    run.player().FollowGuide(false);  // a player who only digs
    ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
    // The new player's defaults, each once: the starter boxes, full mode energies, the guide quests'
    // first choice.
    ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 120));
    EXPECT_THAT(run.Insertions(ItemCodes::WeaponBox), ElementsAre(7));
    EXPECT_THAT(run.playerLines(), ElementsAre(StartsWith("equipment: opened 7 boxes")));
    const game::TutorialManager& quests = *game::GameManager::Find()->TutorialManager;
    ASSERT_TRUE(run.PlayUntil([&] { return run.questChoices() > 0; }, 60)) << "chosen once the mine is shown";
    EXPECT_EQ(run.questChoices(), 1);
    EXPECT_EQ(quests.currentStepId, quests.stepOrder.empty() ? -1 : quests.stepOrder.front());

    run.Play(5);
    ASSERT_EQ(run.progress().size(), 5u);
    // The supply planes wait for their guide quest; the new player's guide starts at its first quest
    // and this player claims none.
    if (quests.IsStepDoneOrCurrent(game::BonusController::kGuideStep))
      EXPECT_THAT(run.playerLines(), testing::Contains("supply plane: crossing the mine"));
    else
      EXPECT_THAT(run.playerLines(), testing::Not(testing::Contains("supply plane: crossing the mine")));
    SCOPED_TRACE(testing::PrintToString(run.progress()));
    EXPECT_GT(GameRun::Metres(), 0);
    for (size_t i = 1; i < run.progress().size(); ++i) {
      EXPECT_GT(MetresIn(run.progress()[i]), MetresIn(run.progress()[i - 1])) << "minute " << i + 1;
      EXPECT_GT(CoinsIn(run.progress()[i]), CoinsIn(run.progress()[i - 1])) << "minute " << i + 1;
    }
    // Tiles cleared at the front came back at the far end.
    const auto& mine = static_cast<const game::MineController&>(*game::GameManager::Find()->MineController);
    EXPECT_GT(mine.nextRow, game::MineController::kFirstRow + game::MineController::kPoolSize -
                                game::MineController::kSpareTiles);
    // Nothing of a new player arrived a second time; the boxes that followed are the depth gifts.
    const std::vector<double> boxes = run.Insertions(ItemCodes::WeaponBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), 7);
    EXPECT_THAT(std::vector<double>(boxes.begin() + 1, boxes.end()), Each(Eq(kDepthGiftBoxes)));
    EXPECT_EQ(run.questChoices(), 1);
    for (int code : kEnergyCodes) EXPECT_THAT(run.Insertions(code), ElementsAre(5)) << code;

    first_metres = GameRun::Metres();
    first_coins = GameRun::Coins();
    first_boxes = game::InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox)->GetAmount();
    run.Quit();
    const auto& saved = game::GameManager::Find()->LastSave();
    ASSERT_TRUE(saved && *saved) << (saved ? saved->error : "no save on quit");
    first_save = run.SavedRecord();
    ASSERT_TRUE(first_save);
    EXPECT_GE(first_save->playTime, 300);
    EXPECT_LE(first_save->playTime, run.frames() / 60);
    // Every owner of the record wrote its keys.
    EXPECT_THAT(KeysOf(TextsOf(*first_save)), IsSupersetOf(kNewPlayerKeys));
  }

  // The second run: the record comes back whole before anything is played, and play goes on from it.
  GameRun run(folder.path());
  run.player().FollowGuide(false);
  std::map<int32_t, std::string> loaded;
  int64_t loaded_play_time = -1;
  game::ServerEvents::Get().onDataLoaded.Add(eng::Action(eng::CallbackKey{&loaded, &loaded, 0}, [&] {
    auto& registry = game::SaveManager::Instance().registry;
    registry.CaptureSaveFile();
    loaded = registry.texts();
    if (const auto* time = game::JTimeManager::Find()) loaded_play_time = time->PlayTime();
  }));
  ASSERT_TRUE(run.Boot());
  EXPECT_EQ(loaded, TextsOf(*first_save)) << "every owner writes back what it loaded";
  EXPECT_EQ(loaded_play_time, first_save->playTime);
  run.Play(1);
  EXPECT_GE(GameRun::Metres(), first_metres);
  EXPECT_GE(GameRun::Coins(), first_coins);
  EXPECT_EQ(game::JTimeManager::Find()->PlayTime(), first_save->playTime + 60);
  // The saved boxes come back as one insertion; no starter boxes follow.
  const std::vector<double> boxes = run.Insertions(ItemCodes::WeaponBox);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), first_boxes);
  EXPECT_THAT(std::vector<double>(boxes.begin() + 1, boxes.end()), Each(Eq(kDepthGiftBoxes)));
  EXPECT_THAT(run.playerLines(), testing::IsEmpty()) << "the player wears the gear of the first run";
  run.Quit();
  const auto second_save = run.SavedRecord();
  ASSERT_TRUE(second_save);
  EXPECT_EQ(second_save->playTime, first_save->playTime + 60);
}

}  // namespace
}  // namespace scenarios
