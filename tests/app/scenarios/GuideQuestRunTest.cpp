// The game's guide quests in a headless run: a new player starts on the first quest and claims it on
// the quest panel (the "600" report, the reward, the save, the next quest), and the list's far end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/StorageFaults.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SaveRecordForm.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/tutorial/quests/QuestCatalogue.h"
#include "game/tutorial/quests/Quest_EquipAllGear.h"
#include "game/tutorial/quests/Quest_MercenaryResearch.h"
#include "game/tutorial/quests/Quest_OpenEquipBoxes.h"
#include "game/tutorial/quests/Quest_SellEquipment.h"
#include "game/ui/CorePopups.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/WeaponBoxButtons.h"
#include "tests/app/scenarios/GameRun.h"
#include "tests/game/RecordingGameServer.h"

namespace scenarios {
namespace {

using game::ItemCodes;
using game::QuestCatalogue;
using game::QuestKind;
using game::TutorialManager;
using testing::StartsWith;

constexpr const char* kQuestPanel = "UI_Manager/UI_Controller/UI_Tutorial";

TutorialManager& Quests() { return *game::GameManager::Find()->TutorialManager; }

// Every quest before the place claimed, and the next one chosen.
void ClaimUpTo(int32_t place) {
  TutorialManager& quests = Quests();
  quests.completedStepIds.clear();
  for (const game::QuestRow& row : QuestCatalogue::Rows())
    if (row.place < place) quests.completedStepIds.push_back(row.id);
  quests.SelectCurrentStep();
}

std::string Notice() {
  game::JCore_UI* core = game::JCore_UI::Find();
  return core && core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
}

TEST(GuideQuestRunTest, ANewPlayerStartsOnTheFirstQuestAndClaimsItOnThePanel) {
  if (!QuestCatalogue::FactoryOf(QuestKind::EquipAllGear) ||
      !QuestCatalogue::FactoryOf(QuestKind::DestroyOres))
    GTEST_SKIP() << "the first two kinds are not built";
  ScratchFolder folder;
  GameRun run(folder.path());
  run.player().FollowGuide(false);  // this player claims by hand
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  ASSERT_TRUE(run.PlayUntil([&] { return run.questChoices() > 0; }, 60)) << "chosen once the mine is shown";
  TutorialManager& quests = Quests();
  EXPECT_EQ(quests.stepOrder.size(), quests.steps.size());
  EXPECT_EQ(quests.currentStepId, 0);
  ASSERT_NE(dynamic_cast<game::Quest_EquipAllGear*>(quests.currentStep), nullptr);
  EXPECT_EQ(quests.currentStep->title, "가이드 퀘스트 1");
  EXPECT_EQ(quests.currentStep->GetReward(), game::ItemAmount(ItemCodes::WeaponBox, 10, false));
  // The player wears what the starter boxes hold; the quest is then complete.
  ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 120));
  run.PlayFrames(2);
  EXPECT_TRUE(quests.currentStep->IsDone());

  game::fakes::RecordingGameServer server;
  eng::UiDriver ui{run.world()};
  // The guide still points the way in forced mode: the player closes it, then presses the panel.
  if (auto* box = dynamic_cast<game::JTutorialBox*>(game::JCore_UI::Find()->JTutorialBox.Get());
      box && box->Forced() && box->btnCloseForce) {
    ASSERT_TRUE(ui.Click(box->btnCloseForce->gameObject().Path()));
    run.PlayFrames(2);
  }
  const std::vector<double> boxes_before = run.Insertions(ItemCodes::WeaponBox);
  ASSERT_TRUE(ui.Click(kQuestPanel));
  run.PlayFrames(2);
  ASSERT_EQ(server.sent.size(), 1u);
  EXPECT_EQ(server.sent[0].code, "600");
  EXPECT_THAT(server.sent[0].text1, StartsWith("가이드 퀘스트 1_모든 장비를 착용하세요_"));
  // The play time, the seconds since the last claim (the first: since the start) and the metres.
  const std::string figures =
      server.sent[0].text1.substr(std::string("가이드 퀘스트 1_모든 장비를 착용하세요_").size());
  EXPECT_EQ(std::count(figures.begin(), figures.end(), '_'), 2) << figures;
  const std::vector<double> boxes_after = run.Insertions(ItemCodes::WeaponBox);
  ASSERT_EQ(boxes_after.size(), boxes_before.size() + 1);
  EXPECT_EQ(boxes_after.back(), 10);
  EXPECT_EQ(Notice(), "장비상자 10개 획득!");
  // Saved at once, with the claim; the next quest is chosen.
  const auto record = run.SavedRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(TextsOf(*record)[game::SaveKeys::TutorialCompleted], "{0}");
  EXPECT_EQ(quests.currentStepId, 800);
  ASSERT_NE(quests.currentStep, nullptr);
  EXPECT_EQ(quests.currentStep->title, "가이드 퀘스트 2");
  EXPECT_EQ(quests.currentStep->targetCount, 120);
  EXPECT_EQ(quests.currentStep->GetReward(), game::ItemAmount(ItemCodes::Dia, 500, false));
}

game::JTutorialBox* PointingBox() {
  game::JCore_UI* core = game::JCore_UI::Find();
  return core ? dynamic_cast<game::JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

bool Shown(const game::JTutorialBox* box) { return box && box->gameObject().activeInHierarchy(); }

// What the pointing box shows, for a quest that was not finished.
std::string GuideState(const eng::UiDriver& ui) {
  game::JTutorialBox* box = PointingBox();
  if (!Shown(box)) return "no pointing";
  if (box->tutoNotice && box->tutoNotice->activeInHierarchy()) return "a notice";
  if (!box->pointing().target) return "no target";
  const std::string path = box->pointing().target->gameObject().Path();
  return "pointing at " + path + " (" + ui.WhyNotPressable(path) + ")";
}

std::string JoinIds(const std::vector<int32_t>& ids) {
  std::string out = "{";
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out + "}";
}

// The run's own scripted player follows the pointing box and claims each quest on the panel; each
// claim is checked in the frame it happened.
TEST(GuideQuestRunTest, TheFirstTwentyQuestsArePlayedAndClaimedInOrder) {
  constexpr int32_t kPlaces = 20;
  // Game time stopped, or forced mode, with no pointing shown: longer than a guide's own delays is stuck.
  constexpr int64_t kStuckFrames = 120;
  const auto& rows = QuestCatalogue::Rows();
  for (int32_t i = 0; i <= kPlaces; ++i)
    if (!QuestCatalogue::FactoryOf(rows[static_cast<size_t>(i)].kind))
      GTEST_SKIP() << "the kind of place " << rows[static_cast<size_t>(i)].place << " is not built";
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  ASSERT_TRUE(run.PlayUntil([&] { return run.questChoices() > 0; }, 60));
  TutorialManager& quests = Quests();
  game::fakes::RecordingGameServer server;
  eng::UiDriver ui{run.world()};
  std::vector<int32_t> claimed;
  int64_t stuck = 0;
  int64_t longest_stuck = 0;

  for (int32_t i = 0; i < kPlaces; ++i) {
    const game::QuestRow& row = rows[static_cast<size_t>(i)];
    SCOPED_TRACE("place " + std::to_string(row.place));
    ASSERT_EQ(quests.currentStepId, row.id);
    game::GuideQuestStep* step = quests.currentStep;
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->title, "가이드 퀘스트 " + std::to_string(row.place));
    // The mercenaries' levels past the first ten cost more coins than the first minutes of digging
    // bring: the wallet gets what a player who dug on would hold.
    if (row.kind == QuestKind::LevelUpMercenaries && row.place > 9)
      game::InventoryManager::Instance().Insert(game::ItemAmount(ItemCodes::Coin, 1e6, false));
    const std::string head = step->title + "_" + step->GetDescription() + "_";
    const int64_t last_claim = quests.lastClaimPlayTime;
    // As they stood before the claim's frame.
    game::ItemAmount reward = step->GetReward();
    size_t sent_before = 0;
    size_t paid_before = 0;
    int64_t play_before = 0;
    int64_t metres_before = 0;
    const bool claim_made = run.PlayUntil(
        [&] {
          if (quests.currentStepId != row.id) return true;
          reward = step->GetReward();
          sent_before = server.sent.size();
          paid_before = run.Insertions(reward.GetItemCode()).size();
          play_before = game::JTimeManager::Instance()->PlayTime();
          metres_before = game::PlayerLinks::Depth()->GetMetres();
          game::JTutorialBox* box = PointingBox();
          const bool held = run.world().world().Clock().timeScale() == 0 || (box && box->Forced());
          stuck = !Shown(box) && held ? stuck + 1 : 0;
          longest_stuck = std::max(longest_stuck, stuck);
          return false;
        },
        10 * GameRun::kFramesPerMinute);
    ASSERT_TRUE(claim_made) << step->GetProgress() << " of " << step->targetCount << (step->IsDone() ? ", done" : "")
                            << "; " << GuideState(ui) << "; panel: " << ui.WhyNotPressable(kQuestPanel);
    EXPECT_EQ(reward.GetItemCode(), row.reward.itemCode);
    if (row.reward.rule == game::QuestRewardRule::Fixed) {
      EXPECT_EQ(reward.GetAmount(), row.reward.amount);
    }

    // One "600" line with the figures of the claim, made inside the frame just played.
    ASSERT_EQ(server.sent.size(), sent_before + 1);
    EXPECT_EQ(server.sent.back().code, "600");
    const int64_t claim_time = quests.lastClaimPlayTime;
    EXPECT_GE(claim_time, play_before);
    EXPECT_LE(claim_time, game::JTimeManager::Instance()->PlayTime());
    const std::string figures = head + std::to_string(claim_time) + "_" + std::to_string(claim_time - last_claim) + "_";
    EXPECT_THAT(server.sent.back().text1,
                testing::AnyOf(figures + std::to_string(metres_before),
                               figures + std::to_string(game::PlayerLinks::Depth()->GetMetres())));
    // Paid, saved at once and the next row chosen.
    const std::vector<double> paid = run.Insertions(reward.GetItemCode());
    ASSERT_GT(paid.size(), paid_before);
    EXPECT_NE(std::find(paid.begin() + static_cast<std::ptrdiff_t>(paid_before), paid.end(), reward.GetAmount()),
              paid.end());
    claimed.push_back(row.id);
    run.PlayFrames(1);  // the save's answer
    const auto record = run.SavedRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(TextsOf(*record)[game::SaveKeys::TutorialCompleted], JoinIds(claimed));
    EXPECT_EQ(quests.currentStepId, rows[static_cast<size_t>(i + 1)].id);
  }
  EXPECT_EQ(run.player().guide().claimed(), kPlaces);
  EXPECT_LT(longest_stuck, kStuckFrames) << "game time stopped or forced mode left without a pointing";
}

// Each claim saves at once; with every third file write refused, a refused save logs its failure and
// leaves the last good file in place, and a save that is not refused holds every claim so far.
TEST(GuideQuestRunTest, OnAFolderFailingEveryThirdWriteNoSaveIsLostOrReportedAsWritten) {
  constexpr int32_t kPlaces = 10;
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  TutorialManager& quests = Quests();
  eng::StorageFaults faults(*run.world().world().Data());
  int writes = 0;
  faults.FailWrites([&](eng::WriteStage stage) { return stage == eng::WriteStage::OpenTemp && ++writes % 3 == 0; });
  eng::LogCapture& log = run.world().log();
  const std::string failed = std::string(game::kSaveWriteFailed) + " : ";
  const auto failures = [&] {
    int n = 0;
    for (const std::string& line : log.Texts(eng::LogLevel::Error)) n += line.rfind(failed, 0) == 0;
    return n;
  };
  std::vector<int32_t> claimed;
  int refused = 0;
  for (int32_t i = 0; i < kPlaces; ++i) {
    const game::QuestRow& row = QuestCatalogue::Rows()[static_cast<size_t>(i)];
    SCOPED_TRACE("place " + std::to_string(row.place));
    ASSERT_EQ(quests.currentStepId, row.id);
    const std::optional<std::string> before = run.SavedBytes();
    const int failures_before = failures();
    ASSERT_TRUE(run.PlayUntil([&] { return quests.currentStepId != row.id; }, 10 * GameRun::kFramesPerMinute));
    run.PlayFrames(1);
    claimed.push_back(row.id);
    const std::optional<std::string> after = run.SavedBytes();
    ASSERT_TRUE(after.has_value());
    const auto record = game::SaveFileBinary::Read(*after).file;
    ASSERT_TRUE(record) << "the file in place is always whole";
    if (failures() > failures_before) {
      ++refused;
      EXPECT_EQ(after, before) << "a refused save leaves the last good file";
    } else {
      EXPECT_EQ(TextsOf(*record)[game::SaveKeys::TutorialCompleted], JoinIds(claimed));
    }
  }
  EXPECT_GT(refused, 0) << "the faults refused a claim's save";
  // The next save that goes through holds everything; the quit's, or one more after it.
  run.Quit();
  if (const auto& saved = game::GameManager::Find()->LastSave(); !saved || !*saved) {
    faults.Clear();
    ASSERT_TRUE(game::SaveManager::Instance().Save());
  }
  const auto record = run.SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(TextsOf(*record)[game::SaveKeys::TutorialCompleted], JoinIds(claimed));
}

TEST(GuideQuestRunTest, TheListsFarEnd) {
  if (!QuestCatalogue::FactoryOf(QuestKind::LevelUpWithSoulStones) ||
      !QuestCatalogue::FactoryOf(QuestKind::MercenaryResearch))
    GTEST_SKIP() << "the kinds of the far end are not built";
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  TutorialManager& quests = Quests();

  // Place 168 asks the main character's soul level 20 again, as place 133 did: done once current.
  game::Character* main = game::GameManager::Find()->Player->CharacterManager->GetCharacter(0);
  ASSERT_NE(main, nullptr);
  main->AddSoulLevel(20 - main->GetSoulLevel());
  ClaimUpTo(168);
  EXPECT_EQ(quests.currentStepId, 602);
  ASSERT_NE(quests.currentStep, nullptr);
  EXPECT_TRUE(quests.currentStep->IsDone());

  // The counter of id 14 (no quest of the list) is kept; the id counts as done.
  EXPECT_TRUE(quests.IsStepDone(14));
  quests.SetCounter(14, 1);

  // The last place, once claimed, leaves no quest.
  ClaimUpTo(223);
  ASSERT_EQ(quests.currentStepId, 1300);
  auto* research = dynamic_cast<game::Quest_MercenaryResearch*>(quests.currentStep);
  ASSERT_NE(research, nullptr);
  research->clickCount = 1;
  quests.Complete();
  run.PlayFrames(2);
  EXPECT_EQ(quests.currentStep, nullptr);
  EXPECT_EQ(quests.currentStepId, -1);
  EXPECT_TRUE(quests.IsStepDone(1300));
  const auto record = run.SavedRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_THAT(TextsOf(*record)[game::SaveKeys::TutorialCounters], testing::HasSubstr("14_1"));
}

}  // namespace
}  // namespace scenarios
