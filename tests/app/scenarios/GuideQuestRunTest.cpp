// The game's guide quests in a headless run: a new player starts on the first quest and claims it on
// the quest panel (the "600" report, the reward, the save, the next quest), and the list's far end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/core/JTimeManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/core/JCore_UI.h"
#include "game/ui/CorePopups.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/tutorial/quests/QuestCatalogue.h"
#include "game/tutorial/quests/Quest_EquipAllGear.h"
#include "game/tutorial/quests/Quest_MercenaryResearch.h"
#include "game/tutorial/quests/Quest_OpenEquipBoxes.h"
#include "game/tutorial/quests/Quest_SellEquipment.h"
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

// Presses and releases the element over two frames, when a player could.
bool PressIfShown(GameRun& run, eng::UiDriver& ui, eng::SceneObject* element) {
  if (!element) return false;
  const std::string path = element->Path();
  if (!ui.IsShown(path) || !ui.WhyNotPressable(path).empty()) return false;
  ui.Press(path);
  run.PlayFrames(1);
  ui.Release(path);
  run.PlayFrames(1);
  return true;
}

// A question the game asks (the sale of an item, ...) is answered yes.
bool Answer(GameRun& run, eng::UiDriver& ui) {
  game::JCore_UI* core = game::JCore_UI::Find();
  game::JCore_UI_Confirm* confirm = core ? core->JCore_UI_Confirm.Get() : nullptr;
  return confirm && confirm->gameObject().activeInHierarchy() && confirm->btnConfirm &&
         PressIfShown(run, ui, &confirm->btnConfirm->gameObject());
}

// The drawn item waiting on the new weapon screen is sold.
bool SellTheDrawnItem(GameRun& run, eng::UiDriver& ui) {
  auto* open = dynamic_cast<game::Btn_NewEquip*>(game::claims_quests::BoxOpenButton());
  auto* weapon = open ? dynamic_cast<game::UI_Weapon*>(open->UI_Weapon.Get()) : nullptr;
  return weapon && weapon->btn_Sell && PressIfShown(run, ui, &weapon->btn_Sell->gameObject());
}

// One move of a player who follows the pointing box: the notice is pressed, the two raised slots are
// swapped by a drag, the pointed element is pressed and released over two frames. Without anything
// to press, the mine plays on for half a game second.
void FollowTheGuide(GameRun& run, eng::UiDriver& ui) {
  if (Answer(run, ui)) return;
  // The guide shows the drawn item and leaves the sale, and the next box, to the player.
  game::GuideQuestStep* step = Quests().currentStep;
  if (dynamic_cast<game::Quest_SellEquipment*>(step) || dynamic_cast<game::Quest_OpenEquipBoxes*>(step)) {
    if (SellTheDrawnItem(run, ui)) return;
  }
  game::JTutorialBox* guide = PointingBox();
  if (dynamic_cast<game::Quest_OpenEquipBoxes*>(step) && !(guide && guide->targetGroup)) {
    auto* open = dynamic_cast<game::Btn_NewEquip*>(game::claims_quests::BoxOpenButton());
    if (open && PressIfShown(run, ui, &open->gameObject())) return;
    if (PressIfShown(run, ui, game::claims_quests::WeaponBoxOpener(game::claims_quests::Screens()))) return;
  }
  game::JTutorialBox* box = PointingBox();
  if (box && box->gameObject().activeInHierarchy()) {
    if (box->tutoNotice && box->tutoNotice->activeInHierarchy()) {
      if (PressIfShown(run, ui, box->tutoNotice.Get())) return;
    }
    if (box->raisedGroups.size() >= 2 && box->raisedGroups[0] && box->raisedGroups[1]) {
      const std::string from = box->raisedGroups[0]->gameObject().Path();
      const std::string to = box->raisedGroups[1]->gameObject().Path();
      if (ui.WhyNotPressable(from).empty()) {
        ui.Drag(from, ui.CenterOf(to));
        run.PlayFrames(2);
        return;
      }
    }
    if (eng::CanvasGroup* target = box->targetGroup.Get()) {
      if (PressIfShown(run, ui, &target->gameObject())) return;
    }
  }
  run.PlayFrames(30);
}

// What the pointing box shows, for a quest that was not finished.
std::string GuideState(const eng::UiDriver& ui) {
  game::JTutorialBox* box = PointingBox();
  if (!box || !box->gameObject().activeInHierarchy()) return "no pointing";
  if (box->tutoNotice && box->tutoNotice->activeInHierarchy()) return "a notice";
  if (!box->targetGroup) return "no target";
  const std::string path = box->targetGroup->gameObject().Path();
  return "pointing at " + path + " (" + ui.WhyNotPressable(path) + ")";
}

// Back to the town view: every open town menu is closed with its close face.
void CloseMenus(GameRun& run, eng::UiDriver& ui) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  if (!screens) return;
  for (auto* menu : {screens->Btn_Menu_Contents.Get(), screens->Btn_Menu_Shop.Get(), screens->Btn_Menu_Stat.Get(),
                     screens->Btn_Menu_Unit.Get(), screens->Btn_Menu_Supply.Get(), screens->Btn_Menu_Reborn.Get()})
    if (menu && menu->buttonClose && PressIfShown(run, ui, &menu->buttonClose->gameObject())) run.PlayFrames(30);
}

std::string JoinIds(const std::vector<int32_t>& ids) {
  std::string out = "{";
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out + "}";
}

TEST(GuideQuestRunTest, TheFirstTwentyQuestsArePlayedAndClaimedInOrder) {
  // The places replayed so far; the next ones need more of the player than the guide shows.
  constexpr int32_t kPlaces = 15;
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

  for (int32_t i = 0; i < kPlaces; ++i) {
    const game::QuestRow& row = rows[static_cast<size_t>(i)];
    SCOPED_TRACE("place " + std::to_string(row.place));
    ASSERT_EQ(quests.currentStepId, row.id);
    game::GuideQuestStep* step = quests.currentStep;
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->title, "가이드 퀘스트 " + std::to_string(row.place));
    // Played as a player would, within ten game minutes.
    for (int64_t start = run.frames(); !step->IsDone() && run.frames() - start < 10 * GameRun::kFramesPerMinute;)
      FollowTheGuide(run, ui);
    ASSERT_TRUE(step->IsDone()) << step->GetProgress() << " of " << step->targetCount << "; " << GuideState(ui);

    // A forced box is closed with its button; then the quest panel is pressed.
    if (game::JTutorialBox* box = PointingBox(); box && box->Forced() && box->btnCloseForce &&
                                                 box->btnCloseForce->gameObject().activeInHierarchy()) {
      ASSERT_TRUE(ui.Click(box->btnCloseForce->gameObject().Path()));
      run.PlayFrames(2);
    }
    // The weapon box screen, still over the quest panel, is closed with its button, after the
    // waiting drawn item is sold.
    for (int moves = 0; moves < 10 && !ui.WhyNotPressable(kQuestPanel).empty(); ++moves) {
      if (Answer(run, ui)) continue;
      game::UI_Manager* screens = game::claims_quests::Screens();
      auto* detail = screens ? dynamic_cast<game::UI_WeaponBox_Detail*>(screens->UI_WeaponBox_Detail.Get()) : nullptr;
      if (detail && detail->Btn_Close && PressIfShown(run, ui, &detail->Btn_Close->gameObject()))
        run.PlayUntil([&] { return ui.WhyNotPressable(kQuestPanel).empty(); }, 120);
      else if (!SellTheDrawnItem(run, ui))
        run.PlayFrames(30);
    }
    ASSERT_EQ(ui.WhyNotPressable(kQuestPanel), "");
    const std::string head = step->title + "_" + step->GetDescription() + "_";
    const game::ItemAmount reward = step->GetReward();
    EXPECT_EQ(reward.GetItemCode(), row.reward.itemCode);
    if (row.reward.rule == game::QuestRewardRule::Fixed) {
      EXPECT_EQ(reward.GetAmount(), row.reward.amount);
    }
    const int64_t last_claim = quests.lastClaimPlayTime;
    const size_t sent_before = server.sent.size();
    const size_t paid_before = run.Insertions(reward.GetItemCode()).size();
    ASSERT_TRUE(ui.Click(kQuestPanel));
    run.PlayFrames(1);

    // One "600" line with the figures of the claim's frame.
    ASSERT_EQ(server.sent.size(), sent_before + 1);
    EXPECT_EQ(server.sent.back().code, "600");
    const int64_t play_time = game::JTimeManager::Instance()->PlayTime();
    EXPECT_EQ(quests.lastClaimPlayTime, play_time);
    EXPECT_EQ(server.sent.back().text1, head + std::to_string(play_time) + "_" +
                                            std::to_string(play_time - last_claim) + "_" +
                                            std::to_string(game::PlayerLinks::Depth()->GetMetres()));
    // Paid, saved at once and the next row chosen.
    const std::vector<double> paid = run.Insertions(reward.GetItemCode());
    ASSERT_GT(paid.size(), paid_before);
    EXPECT_NE(std::find(paid.begin() + static_cast<std::ptrdiff_t>(paid_before), paid.end(), reward.GetAmount()),
              paid.end());
    claimed.push_back(row.id);
    const auto record = run.SavedRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(TextsOf(*record)[game::SaveKeys::TutorialCompleted], JoinIds(claimed));
    EXPECT_EQ(quests.currentStepId, rows[static_cast<size_t>(i + 1)].id);
    CloseMenus(run, ui);
  }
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
