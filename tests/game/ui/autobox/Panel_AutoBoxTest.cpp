// The automatic box opener on the main canvas of a new player's game: its filters and their saved
// text, the amount per round gated by the box level, the grade list, and the opening rounds driven
// by the engine's clock, with a recording box animation and detail screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/SupplyViewsContent.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "tests/game/GameBoot.h"

namespace game {
namespace {

// Stands in for the box animation: it plays nothing and only reports its timing, from which the
// opener plans a round. Boxes are spent 0.75 s into a play and the round ends at 1.5 s.
class FakeBoxAnimation : public eng::Component, public IBoxAnimation {
  ENG_COMPONENT(FakeBoxAnimation)

 public:
  std::vector<std::string>* journal = nullptr;
  // The two entries differ so that Plays, which compares whole strings, counts only plays without
  // a slide. The journal has to be set before the first play, as it is used unchecked.
  void PlayAnimation(bool slide) override { journal->push_back(slide ? "play slide" : "play"); }
  float GetScaleUpInsertTime() const override { return 0.75f; }
  float GetPlayTime() const override { return 1.5f; }
};

// The detail screen as the UI manager and the opener see it: it hands its panel to the manager's start.
class FakeDetailScreen : public eng::Component, public IAutoBoxDetailScreen, public IWeaponBoxDetailScreen {
  ENG_COMPONENT(FakeDetailScreen)

 public:
  std::vector<std::string>* journal = nullptr;
  // While set, the opener is expected to leave the weapon screen closed after a round.
  bool upgradeMode = false;
  Panel_AutoBox* panel = nullptr;
  IUiInit* AutoBoxPanel() override { return panel; }
  void HideWeaponScreen() override { journal->push_back("hide weapon"); }
  bool IsUpgradeMode() const override { return upgradeMode; }
  void OpenWeaponScreen() override { journal->push_back("open weapon"); }
};

// A power of two, so the animation's 0.75 s and 1.5 s are exactly 24 and 48 frames and no rounding
// error moves a round's end.
constexpr double kStep = 1.0 / 32;

// Boots the main canvas and a player, then puts the real panel under a fake detail screen. The
// journal and the mode list record what a run does to its surroundings, and in which order.
struct AutoBoxTest : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string> journal;
  std::vector<AutoBoxMode> modes;
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  Panel_AutoBox* panel = nullptr;
  FakeDetailScreen* detail = nullptr;

  void SetUp() override {
    content::RegisterContent(world.world());
    JCore_UI::Instance();
    // Both are switched off before the game is built and its record loaded, so no test waits for
    // or writes to a remote save.
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    manager = &testboot::BuildMainCanvas(world);
    game = &testboot::BuildGameWithPlayer(world);
    player = game->Player.Get();
    eng::SceneObject& follow = world.Spawn("FollowCam");
    world.Spawn("Camera", &follow).AddComponent<eng::Camera>();
    game->FollowCam = &follow.AddComponent<eng::CanvasGroup>();
    // The detail screen that holds the panel; hidden panel until a test shows it.
    eng::SceneObject& holder = world.Spawn("UI_WeaponBox_Detail", &manager->gameObject());
    detail = &holder.AddComponent<FakeDetailScreen>();
    detail->journal = &journal;
    manager->UI_WeaponBox_Detail = detail;
    eng::SceneObject& made = world->Instantiate(*world->LoadTemplate(content::kAutoBoxTemplate), &holder);
    made.SetName("Panel");
    panel = made.GetComponentInChildren<Panel_AutoBox>();
    ASSERT_NE(panel, nullptr);
    auto& animation = holder.AddComponent<FakeBoxAnimation>();
    animation.journal = &journal;
    panel->boxAnimation = &animation;
    // Has to be set before the step below. The manager asks the detail screen for its panel in its
    // start, and would get null and leave the panel without its Init.
    detail->panel = panel;
    panel->gameObject().SetActive(false);
    world.Step();  // the UI manager's start initialises the panel
    // Comes after the panel's Init, which registers it for saving; a load before that would pass
    // the panel by and leave its filters unset.
    ASSERT_TRUE(testboot::LoadRecord(world));
    world.RunFrames(3);  // the starter boxes arrive
    // Done once the starter boxes are in, or they would be added to the count a test sets up.
    SetBoxes(0);
    Panel_AutoBox::Mode().OnChanged().AddListener(
        eng::Callback<AutoBoxMode>(eng::CallbackKey{this, this}, [this](AutoBoxMode m) { modes.push_back(m); },
                                   eng::CallbackOwner::Static()));
    // Drops what the boot wrote, so a test's journal begins with its own actions.
    journal.clear();
  }

  EquipBoxManager& Bag() { return player->EquipItemManager->boxManager; }
  static double Boxes() { return InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox)->GetAmount(); }
  // Removes what is there and inserts n anew, so any n above 0 raises a real insert, which is what
  // wakes a waiting opener. SetBoxes(0) only spends.
  static void SetBoxes(double n) {
    const double have = Boxes();
    if (have > 0) InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, have, false));
    if (n > 0) InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, n, false));
  }
  // Takes the zero-based index, one below the level shown to the player, and can only raise it.
  // Tables of levels therefore have to be in ascending order.
  void SetBoxLevel(int32_t index) {
    while (Bag().boxData.GetLevel() < index) Bag().boxData.LevelUp();
  }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
  UI_Notice_Check& Window() { return *JCore_UI::Instance()->UI_Notice_Check; }
  // The window is shared by the whole UI, so being open is not enough; its text has to be the
  // panel's own message.
  bool WindowShowsOutOfBoxes() {
    return Window().gameObject().activeInHierarchy() && Window().textInfo->text() == panel->outOfBoxesMessage;
  }
  // Showing has effects of its own: it puts the mode to STOP, picks the amount per round and
  // closes an open grade list.
  void ShowPanel() {
    panel->gameObject().SetActive(true);
    world.Step(kStep);
  }
  // Includes one frame, so a run is already 1/32 s old when this returns.
  void Start() {
    panel->btnStart->Click();
    world.Step(kStep);
  }
  // Filters: the minimum grade with all options.
  void KeepFrom(int32_t grade) {
    // Grade 0 is the lowest, so KeepFrom(0) keeps the first item drawn. Grade 9 has a 0.00% chance
    // at the first box level, so KeepFrom(9) makes a run that sells everything.
    panel->slot_Grade->SetGrade(grade);
    panel->SelectAllOptions();
  }
  bool On(const eng::Ref<Slot_AutoOption>& slot) { return slot->toggleActive.Value(); }
  int Plays() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "play")); }
};

TEST_F(AutoBoxTest, SetUpLabelsTheOptionsAndWeaponOptionsInPurple) {
  EXPECT_EQ(panel->slot_Options[0]->textOption->text(), "치명타 확률");
  EXPECT_EQ(panel->slot_Options[8]->textOption->text(), "스킬쿨타임 감소");
  EXPECT_EQ(panel->slot_WeaponOptions[0]->textOption->text(), "더블샷 확률(무기)");
  EXPECT_EQ(panel->slot_WeaponOptions[1]->textOption->text(), "대폭발 확률(무기)");
  EXPECT_EQ(panel->slot_WeaponOptions[1]->textOption->color(), eng::Color(189 / 255.0f, 119 / 255.0f, 1, 1));
  // The grade slot opens the list through its own link, which has to lead to the panel's list and
  // not to a copy.
  EXPECT_EQ(panel->slot_Grade->panel_SelectGrade.Get(), panel->Panel_SelectGrade.Get());
}

TEST_F(AutoBoxTest, TheUiManagersStartInitialisesAndRegistersThePanelOnce) {
  const std::vector<std::string> owners = SaveManager::Instance().registry.OwnerNames();
  EXPECT_EQ(std::count(owners.begin(), owners.end(), "Panel_AutoBox"), 1);
  // A second Init must neither register the panel for saving again, which would log this message,
  // nor bind its buttons again.
  panel->Init();
  EXPECT_FALSE(world.log().Contains("이미 등록된 ISaveFile입니다"));
  // The load found no saved filters: grade C with all options.
  EXPECT_EQ(panel->slot_Grade->SelectedGrade(), 1);
  EXPECT_EQ(panel->slot_Grade->textGrade->text(), "C 등급 이상");
  EXPECT_TRUE(On(panel->slot_OptionAll));
  // One binding per button, also after a second Init.
  panel->slot_Options[2]->btn->Click();
  // With two bindings the click would toggle the option on and off again, and this would fail.
  EXPECT_TRUE(On(panel->slot_Options[2]));
}

// "All options" and the single options exclude each other. Once every single option has the same
// state, all off or all on, the choice says nothing and the panel returns to all options with the
// single ones off.
TEST_F(AutoBoxTest, OptionClicksFallBackToAllOptionsWhenAllAgree) {
  panel->SelectAllOptions();
  panel->slot_Options[0]->btn->Click();
  EXPECT_TRUE(On(panel->slot_Options[0]));
  EXPECT_FALSE(On(panel->slot_OptionAll));
  EXPECT_TRUE(panel->slot_Options[0]->effectAcitve->activeSelf());
  // Clearing the last one falls back to all options.
  panel->slot_Options[0]->btn->Click();
  EXPECT_TRUE(On(panel->slot_OptionAll));
  // Every option on falls back as well.
  for (auto& slot : panel->slot_Options) slot->btn->Click();
  // The last of these clicks is the one that switches on the final option and triggers the
  // fallback; until then the states differ.
  for (auto& slot : panel->slot_WeaponOptions) slot->btn->Click();
  EXPECT_TRUE(On(panel->slot_OptionAll));
  for (auto& slot : panel->slot_Options) EXPECT_FALSE(On(slot));
  // The all-options button only switches itself on.
  panel->slot_WeaponOptions[1]->btn->Click();
  panel->slot_OptionAll->btn->Click();
  EXPECT_TRUE(On(panel->slot_OptionAll));
  EXPECT_FALSE(On(panel->slot_WeaponOptions[1]));
  EXPECT_FALSE(panel->slot_WeaponOptions[1]->effectAcitve->activeSelf());
}

// The text is the grade, an underscore and the codes in braces. All options is written as empty
// braces, not as a list of every code.
TEST_F(AutoBoxTest, SavesTheGradeAndTheOptionsThatAreOn) {
  panel->slot_Grade->SetGrade(3);
  panel->SelectAllOptions();
  panel->SaveData();
  EXPECT_EQ(SaveManager::Instance().registry.GetText(SaveKeys::AutoBox), "3_{}");
  panel->slot_WeaponOptions[0]->btn->Click();
  panel->slot_Options[0]->btn->Click();
  panel->SaveData();
  // The weapon option was clicked first but stands last: codes follow the order of the slots, not
  // of the clicks, so equal filters give equal text.
  EXPECT_EQ(SaveManager::Instance().registry.GetText(SaveKeys::AutoBox), "3_{50,26}");
}

// A grade out of range is clamped, 12 to 9 and -3 to 0, and its options are kept. A grade that is
// no integer, or too large for one, is logged and takes the options down with it, even a readable
// 50. Empty text counts as a new player and is not logged.
TEST_F(AutoBoxTest, LoadsTheSavedFiltersAndFallsBackOnAnUnreadableGrade) {
  const struct {
    const char* text;
    int32_t grade;
    const char* label;
    std::vector<int32_t> on;  // all options when empty
    bool logged;
  } kCases[] = {
      {"2_{9,27}", 2, "B 등급 이상", {9, 27}, false},
      {"", 1, "C 등급 이상", {}, false},
      {"4_{}", 4, "S 등급 이상", {}, false},
      {"3_{50,26}", 3, "A 등급 이상", {50, 26}, false},
      {"x_{50}", 1, "C 등급 이상", {}, true},
      {"_{50}", 1, "C 등급 이상", {}, true},
      {"12_{50}", 9, "Z 등급 이상", {50}, false},
      {"-3_{67}", 0, "D 등급 이상", {67}, false},
      {"5", 5, "R 등급 이상", {}, false},
      {"{}", 1, "C 등급 이상", {}, true},
      {"99999999999_{50}", 1, "C 등급 이상", {}, true},  // past the integer's range
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // The message is the same for each bad text, so an earlier case's entry would hide a missing
    // one or fail a good text.
    world.log().Clear();
    panel->slot_Options[3]->btn->Click();  // something else on before the load
    SaveManager::Instance().registry.SetText(SaveKeys::AutoBox, c.text);
    panel->LoadData();
    EXPECT_EQ(panel->slot_Grade->SelectedGrade(), c.grade);
    EXPECT_EQ(panel->slot_Grade->textGrade->text(), c.label);
    // An empty list in the table stands for all options, so this switch has to be on exactly when
    // no code is listed.
    EXPECT_EQ(On(panel->slot_OptionAll), c.on.empty());
    auto listed = [&c](int32_t code) { return std::find(c.on.begin(), c.on.end(), code) != c.on.end(); };
    for (std::size_t i = 0; i < panel->slot_Options.size(); ++i)
      EXPECT_EQ(On(panel->slot_Options[i]), listed(Panel_AutoBox::optionKinds[i])) << i;
    for (std::size_t i = 0; i < panel->slot_WeaponOptions.size(); ++i)
      EXPECT_EQ(On(panel->slot_WeaponOptions[i]), listed(Panel_AutoBox::weaponOptionKinds[i])) << i;
    EXPECT_EQ(world.log().Contains(Panel_AutoBox::kBadSave), c.logged);
  }
}

// An item is kept if it reaches the minimum grade and carries a chosen option. Weapon options are
// looked for on weapons only: the helmet holds code 27 and is still refused.
TEST_F(AutoBoxTest, KeepTestAppliesGradeThenOptionsThenWeaponOptions) {
  EquipItem weapon(11, 0, 3, 1);  // an assault rifle of grade A
  weapon.options = {{1, 0}, {26, 4}};
  weapon.optionOrder = {1, 26};
  EquipItem helmet(EquipItem::kHelmet, 0, 3, 1);
  helmet.options = {{1, 0}, {27, 4}, {9, 2}};
  helmet.optionOrder = {1, 27, 9};
  // Sets the toggles directly and not by clicks, because a click would apply the fallback to all
  // options and change the very combination under test.
  auto only = [this](int32_t grade, std::vector<eng::Ref<Slot_AutoOption>*> slots) {
    panel->slot_Grade->SetGrade(grade);
    panel->SelectAllOptions();
    if (!slots.empty()) panel->slot_OptionAll->toggleActive.SetOff();
    for (auto* s : slots) (*s)->toggleActive.SetOn();
  };
  only(3, {});
  EXPECT_TRUE(panel->IsWanted(weapon));
  only(4, {});
  EXPECT_FALSE(panel->IsWanted(weapon));  // below the minimum grade
  only(3, {&panel->slot_WeaponOptions[0]});
  EXPECT_TRUE(panel->IsWanted(weapon));
  only(3, {&panel->slot_WeaponOptions[1]});
  EXPECT_FALSE(panel->IsWanted(weapon));
  EXPECT_FALSE(panel->IsWanted(helmet));  // a weapon-only option on an armour piece is never kept
  only(3, {&panel->slot_Options[8]});     // "스킬쿨타임 감소"
  EXPECT_TRUE(panel->IsWanted(helmet));
  EXPECT_FALSE(panel->IsWanted(weapon));
  only(3, {});
  // No click can lead to this state, as clearing the last option falls back to all. The check
  // still has to answer it, by keeping nothing.
  panel->slot_OptionAll->toggleActive.SetOff();  // nothing on: nothing is kept
  EXPECT_FALSE(panel->IsWanted(weapon));
  EXPECT_FALSE(panel->IsWanted(helmet));
}

// Each five levels unlock one more box per round: index 19 gives 19 / 5 + 1 = 4 with one of the
// five amounts still locked, and index 20 gives 5 with none.
TEST_F(AutoBoxTest, ShowingThePanelPicksTheLargestUnlockedAmount) {
  const struct {
    int32_t levelIndex;
    int32_t amount;
    int locks;
  } kCases[] = {{0, 1, 4}, {4, 1, 4}, {5, 2, 3}, {19, 4, 1}, {20, 5, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.levelIndex);
    SetBoxLevel(c.levelIndex);
    // The amount is chosen at the moment of showing, so a raised level counts only after the panel
    // has been hidden and shown again.
    panel->gameObject().SetActive(false);
    ShowPanel();
    EXPECT_EQ(panel->openAmount, c.amount);
    int locks = 0;
    for (std::size_t i = 0; i < panel->slot_OpenAmount.size(); ++i) {
      EXPECT_EQ(On(panel->slot_OpenAmount[i]), static_cast<int32_t>(i) + 1 == c.amount);
      locks += panel->slot_OpenAmount[i]->objectLock->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(locks, c.locks);
  }
}

TEST_F(AutoBoxTest, ALockedAmountIsRefusedWithTheLevelItNeeds) {
  SetBoxLevel(4);  // shown as level 5
  ShowPanel();
  EXPECT_EQ(panel->openAmount, 1);
  // Slot 1 stands for two boxes, which unlock at index 5. The notice counts from 1 and so names
  // level 6, while the choice stays with one box.
  panel->slot_OpenAmount[1]->btn->Click();
  EXPECT_EQ(Notice(), "상자 레벨 6 부터 사용 가능합니다");
  EXPECT_EQ(panel->openAmount, 1);
  EXPECT_TRUE(On(panel->slot_OpenAmount[0]));
  EXPECT_FALSE(On(panel->slot_OpenAmount[1]));
}

// The list starts at grade C, so row i stands for grade i + 1: row 0 is the current grade 1 and is
// disabled, and a click on row 2 chooses grade 3. Grade 0 has no row.
TEST_F(AutoBoxTest, TheGradeListShowsEachGradesChanceAndSetsTheChosenGrade) {
  ShowPanel();
  panel->slot_Grade->SetGrade(1);
  panel->slot_Grade->btnSlot->Click();
  Panel_SelectGrade& list = *panel->Panel_SelectGrade;
  ASSERT_TRUE(list.gameObject().activeSelf());
  ASSERT_EQ(list.text_Grades.size(), 9u);
  EXPECT_EQ(list.text_Grades[0]->text(), " 10.00% C 등급 이상");
  EXPECT_EQ(list.text_Grades[1]->text(), " 1.90% B 등급 이상");
  EXPECT_EQ(list.text_Grades[8]->text(), " 0.00% Z 등급 이상");
  EXPECT_FALSE(list.btn_Grades[0]->interactable());  // the current grade
  EXPECT_TRUE(list.btn_Grades[2]->interactable());
  // The list is placed in world space beside the slot's button, 10 to the left of this corner, so
  // it follows the button wherever the layout puts it.
  const eng::Vector3 corner = eng::RectTransform::Of(panel->slot_Grade->btnSlot->gameObject()).GetWorldCorners()[3];
  EXPECT_FLOAT_EQ(list.transform().position().x, corner.x - 10);
  EXPECT_FLOAT_EQ(list.transform().position().y, corner.y);
  list.btn_Grades[2]->Click();
  EXPECT_FALSE(list.gameObject().activeSelf());
  EXPECT_EQ(panel->slot_Grade->SelectedGrade(), 3);
  EXPECT_EQ(panel->slot_Grade->textGrade->text(), "A 등급 이상");
  // Showing the panel again hides an open list.
  panel->slot_Grade->btnSlot->Click();
  panel->gameObject().SetActive(false);
  ShowPanel();
  EXPECT_FALSE(list.gameObject().activeSelf());
}

// A round lasts the animation's 1.5 s, so three boxes at one a round take 4.5 s, within the 5 s
// run here. The item is drawn at 0.75 s and sold only when the round ends, which is why one is
// pending after 1 s.
TEST_F(AutoBoxTest, RoundsSellEverythingUntilTheBoxesRunOut) {
  SetBoxes(3);
  KeepFrom(9);
  ShowPanel();
  Start();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PLAYING);
  world.RunFor(0.5, kStep);
  EXPECT_EQ(Boxes(), 3);  // spent at the animation's peak
  world.RunFor(0.5, kStep);
  EXPECT_EQ(Boxes(), 2);
  EXPECT_EQ(Bag().pendingItems().size(), 1u);
  world.RunFor(4, kStep);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_TRUE(Bag().pendingItems().empty());
  EXPECT_EQ(Plays(), 3);
  // One full round and the start of the next: the weapon screen is closed before each play and
  // opened when the animation ends.
  EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              testing::ElementsAre("hide weapon", "play", "open weapon", "hide weapon"));
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_TRUE(WindowShowsOutOfBoxes());
  // The rounds in between do not report PLAYING again, so a listener hears one change per run and
  // not one per round.
  EXPECT_THAT(modes, testing::ElementsAre(AutoBoxMode::STOP, AutoBoxMode::PLAYING, AutoBoxMode::PAUSE));
}

// The first item passes the filter, so the run stops after one round with four boxes left. The
// item stays pending for the player to decide on.
TEST_F(AutoBoxTest, AKeptItemPausesWithTheFoundNotice) {
  SetBoxes(5);
  KeepFrom(0);
  detail->upgradeMode = true;  // the weapon screen stays closed
  ShowPanel();
  Start();
  world.RunFor(3, kStep);
  EXPECT_EQ(Boxes(), 4);
  EXPECT_EQ(Plays(), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "open weapon"), 0);
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_EQ(Notice(), Panel_AutoBox::kFoundItem);
  EXPECT_EQ(Bag().pendingItems().size(), 1u);
  EXPECT_FALSE(WindowShowsOutOfBoxes());
}

TEST_F(AutoBoxTest, ARoundKeepsTheItemsOfTheMinimumGradeAndSellsTheRest) {
  SetBoxLevel(5);  // two boxes a round; about half the draws are below C
  SetBoxes(40);
  KeepFrom(1);
  ShowPanel();
  ASSERT_EQ(panel->openAmount, 2);
  Start();
  // The draws decide how many rounds pass, so the test waits for the mode to change, for at most
  // 4000 frames or 125 s.
  ASSERT_TRUE(world.RunUntil([] { return Panel_AutoBox::Mode().Value() != AutoBoxMode::PLAYING; }, 4000, kStep));
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_EQ(Notice(), Panel_AutoBox::kFoundItem);
  // Each play spends two boxes, so a run of three rounds would leave 40 - 6 = 34.
  EXPECT_EQ(Boxes(), 40 - 2 * Plays());
  const auto& kept = Bag().pendingItems();
  ASSERT_FALSE(kept.empty());
  // Only the last round can leave items, as earlier rounds were sold completely. Of its two items,
  // one below the minimum is sold even though the other is kept.
  EXPECT_LE(kept.size(), 2u);
  for (const auto& item : kept) EXPECT_GE(item->GetGrade(), 1);
}

// Items left from an opening by hand are checked before the first round. One that passes the
// filter pauses the run at once, so the second box is not spent and no animation is played.
TEST_F(AutoBoxTest, AKeptPendingItemPausesTheFirstRoundWithoutSpendingABox) {
  SetBoxes(2);
  ASSERT_TRUE(Bag().OpenBoxes(1));
  // The opening above is not part of the run, and the empty journal below should speak only of the
  // start.
  journal.clear();
  KeepFrom(0);
  ShowPanel();
  Start();
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Notice(), Panel_AutoBox::kFoundItem);
}

// Shown 0.25 s into the round, before its box is spent at 0.75 s. The running animation cannot be
// taken back, so its box is still opened, but nothing is sold and no round follows.
TEST_F(AutoBoxTest, ShowingThePanelMidRunEndsItAfterTheRound) {
  SetBoxes(3);
  KeepFrom(9);
  ShowPanel();
  Start();
  world.RunFor(0.25, kStep);
  ShowPanel();
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::STOP);
  world.RunFor(4, kStep);
  EXPECT_EQ(Boxes(), 2);  // the round's boxes were spent, no further round
  EXPECT_EQ(Plays(), 1);
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::STOP);
  EXPECT_EQ(Bag().pendingItems().size(), 1u);  // the round's items stay
  EXPECT_FALSE(WindowShowsOutOfBoxes());
}

// The resume waits a frame, so the insert and its other listeners finish before boxes are spent
// again. Mode and window must still be unchanged right after the insert.
TEST_F(AutoBoxTest, NewBoxesResumeAHiddenPausedOpenerOneFrameLater) {
  SetBoxes(1);
  KeepFrom(9);
  ShowPanel();
  Start();
  world.RunFor(3, kStep);
  ASSERT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  ASSERT_TRUE(WindowShowsOutOfBoxes());
  journal.clear();
  // The count is 0 at this point, so this is a plain insert of two with no spending before it.
  SetBoxes(2);
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);  // not in the frame of the insert
  EXPECT_TRUE(WindowShowsOutOfBoxes());
  world.Step(kStep);
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PLAYING);
  EXPECT_FALSE(Window().gameObject().activeSelf());
  world.RunFor(6, kStep);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(Plays(), 2);
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
}

// Showing the panel ends the pause, since the player is back at the filters. A refill then only
// takes away the window, and a new run needs a click on start.
TEST_F(AutoBoxTest, NewBoxesWithThePanelShownOnlyCloseTheWindow) {
  SetBoxes(1);
  KeepFrom(9);
  ShowPanel();
  Start();
  world.RunFor(3, kStep);
  ASSERT_TRUE(WindowShowsOutOfBoxes());
  ShowPanel();
  journal.clear();
  SetBoxes(4);
  world.RunFor(3, kStep);
  EXPECT_FALSE(Window().gameObject().activeSelf());
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::STOP);
  EXPECT_EQ(Boxes(), 4);
  EXPECT_TRUE(journal.empty());
  // The listener is gone: a later insert while hidden and paused starts nothing.
  panel->gameObject().SetActive(false);
  // Set by hand to the very state in which a refill would resume, so only the missing listener can
  // keep the boxes untouched.
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PAUSE);
  SetBoxes(6);
  world.RunFor(1, kStep);
  EXPECT_EQ(Boxes(), 6);
}

// The wait for a refill is the panel's own: a panel destroyed while it waits leaves nothing on the box
// count, and it is heard once however often the boxes run out before the refill.
TEST_F(AutoBoxTest, APanelDestroyedWhileWaitingForBoxesLetsTheBoxCountGo) {
  auto& items = GameEvents::Get().onItemChanged;
  // Other parts of the game may listen to the box count as well, so the test compares with this
  // number and not with 0.
  const size_t before = items.CountFor(ItemCodes::WeaponBox);
  SetBoxes(0);
  KeepFrom(9);
  ShowPanel();
  Start();
  ASSERT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_EQ(items.CountFor(ItemCodes::WeaponBox), before + 1);
  panel->gameObject().SetActive(false);
  // Called directly because the panel is hidden. The second run out of boxes has to reuse the
  // first wait; two listeners would start two runs at one refill.
  panel->OnClickStart();  // out of boxes again
  world.Step(kStep);
  ASSERT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_EQ(items.CountFor(ItemCodes::WeaponBox), before + 1);
  world->Destroy(&panel->gameObject());
  world.Step(kStep);
  EXPECT_EQ(items.CountFor(ItemCodes::WeaponBox), before) << "gone with the panel, not at the next insert";
  SetBoxes(3);
  world.Step(kStep);
  EXPECT_EQ(Boxes(), 3) << "nothing opens the boxes";
}

// Only the window is held back while the tutorial forces its box. The pause and the wait for new
// boxes work as usual, so the later insert still starts the run a frame after it.
TEST_F(AutoBoxTest, TheOutOfBoxesWindowStaysAwayWhileTheTutorialBoxIsForced) {
  ITutorialBox* box = TutorialViews::Box();
  ASSERT_NE(box, nullptr);
  box->SetForced(true);
  SetBoxes(0);
  KeepFrom(9);
  ShowPanel();
  Start();
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PAUSE);
  EXPECT_FALSE(WindowShowsOutOfBoxes());
  box->SetForced(false);
  SetBoxes(1);  // still resumes
  world.Step(kStep);
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::PLAYING);
}

}  // namespace
}  // namespace game
