/*
 * Builds the game's managers in Awake, wires them up in Start, and afterwards grants coins each
 * frame and saves on pause and quit. Start depends on Awake, since it sets up and registers the
 * objects made there. Both run their work once, and the life-cycle steps act only on the component
 * that is the singleton instance. Coins gather in pendingCoins between frames, so many small
 * hand-ins reach the inventory as one insert.
 */
#include "game/managers/GameManager.h"

#include "game/combat/PlayerController.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/format/LocalizedName.h"
#include "game/data/items/AdsTimer.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/DamageTextStyleTable.h"
#include "game/managers/OptionsSaveFile.h"
#include "game/managers/SaveManager.h"
#include "game/mine/FeverController.h"
#include "game/mine/FollowCam.h"
#include "game/mine/MineController.h"
#include "game/shop/AttendanceMonth.h"
#include "game/shop/ShopDataManager.h"
#include "game/tutorial/quests/QuestCatalogue.h"

namespace game {

GameManager::GameManager() : questCatalogue(&QuestCatalogue::Build) {}

// Defined here because deleting the unique_ptr members needs their complete types, which the
// header only forward-declares.
GameManager::~GameManager() = default;

PlayerController* GameManager::FindPlayer() {
  GameManager* game = Find();
  return game ? game->Player.Get() : nullptr;
}

void GameManager::Awake() {
  JSingletonBehaviour<GameManager>::Awake();
  // A second manager (one an early access made beside the scene's) leaves the game to the first.
  if (created_ || !IsInstance()) return;
  // Set before anything is built: a repeated Awake would replace the managers and destroy objects
  // that others already point to.
  created_ = true;
  Attendance_Month = std::make_unique<AttendanceMonth>();
  Attendance_New = std::make_unique<AttendanceNew>();
  // The game:: prefix is needed because inside the class the bare name finds the member, not the
  // type.
  SupplyItemManager = std::make_unique<game::SupplyItemManager>();
  ShopDataManager = std::make_unique<game::ShopDataManager>();
  TutorialManager = std::make_unique<game::TutorialManager>();
  // Hands over a plain pointer; the tutorial is still owned here, so it has to outlive any use
  // through the links.
  TutorialLinks::SetTutorial(TutorialManager.get());
  MineController = std::make_unique<game::MineController>();
  BossManager = std::make_unique<game::BossManager>();
  InfiniteMineManager = std::make_unique<game::InfiniteMineManager>();
  GoldenTempleManager = std::make_unique<game::GoldenTempleManager>();
  BlockManager = std::make_unique<game::BlockManager>();
  // Made in Awake, so the timer takes its place in the save registry ahead of the parts
  // InitManagers adds.
  adsTimer = std::make_unique<AdsTimer>(kAdsTimerKey, true);
}

void GameManager::Start() {
  if (started_ || !IsInstance()) return;
  started_ = true;
  BackKeyHandler::Instance().PushBackAction(eng::Bind<&GameManager::ShowQuitPanel>(this));
  DamageTextStyleTable& styles = DamageTextStyleTable::Instance();
  styles.RegistStyle(0, damageTextColor_normal, LocalizedName(""));
  styles.RegistStyle(1, damageTextColor_critical, LocalizedName("치명타"));
  styles.RegistStyle(2, damageTextColor_transcendence, LocalizedName("치명차x2"));
  styles.RegistStyle(3, damageTextColor_critical3, LocalizedName("치명타x3"));
  // The position is the grade number, so the order must stay as it is: grade 0 takes gradeColor_D,
  // grade 4 gradeColor_S and grade 9 gradeColor_Z. Pointers save copying the gradients into the
  // list.
  const std::array<const std::optional<eng::ColorGradient>*, GradeInfo::kGradeCount> grades = {
      &gradeColor_D, &gradeColor_C, &gradeColor_B, &gradeColor_A, &gradeColor_S,
      &gradeColor_R, &gradeColor_L, &gradeColor_U, &gradeColor_X, &gradeColor_Z};
  for (int32_t g = 0; g < GradeInfo::kGradeCount; ++g)
    GradeInfo::Register(g, GradeInfo::kLetters[static_cast<size_t>(g)], *grades[static_cast<size_t>(g)]);
  if (MineController) MineController->Setup();
  for (auto& world_root : Worlds)
    if (eng::SceneObject* o = world_root.Get()) o->SetActive(false);
  // The inventory registers itself once the frame of its first use has ended.
  InventoryManager::Instance();
  InitManagers();
  // Added after InitManagers, so step changes raised while the tutorial is being set up do not
  // reach OnTutorialStepChanged.
  if (TutorialManager) TutorialManager->onChanged.Add(eng::Bind<&GameManager::OnTutorialStepChanged>(this));
}

void GameManager::InitManagers() {
  // The registry receives plain pointers while the unique_ptrs here keep ownership. Moving a line
  // changes the save and load order.
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  registry.Register(BossManager.get());
  registry.Register(InfiniteMineManager.get());
  registry.Register(GoldenTempleManager.get());
  registry.Register(BlockManager.get());
  if (SupplyItemManager) SupplyItemManager->Init();
  if (JSoundManager* sound = JSoundManager::Instance()) registry.Register(sound);
  registry.Register(&OptionsSaveFile::Instance());
  // Init reaches only a player plugged in by now; one that arrives later is not initialised from
  // here.
  if (PlayerController* player = Player.Get()) player->Init();
  if (ShopDataManager) ShopDataManager->Init();
  if (TutorialManager) TutorialManager->Setup(questCatalogue);
  if (Attendance_Month) Attendance_Month->Setup();
  if (Attendance_New) Attendance_New->Setup();
  if (IBonusController* bonus = GetBonusController()) bonus->Init();
}

void GameManager::OnTutorialStepChanged() {
  // This only switches the rule off. Once the step is done, later step changes write the same
  // false again.
  if (TutorialManager && TutorialManager->IsStepDone(kOreRuleStep)) GameConfig::Get().tutorialOreRule = false;
}

void GameManager::InsertCoin(double amount) {
  // The test also drops NaN, which would otherwise spoil the sum for the rest of the frame.
  if (amount > 0) pendingCoins += amount;
}

void GameManager::CollectPendingCoins() {
  if (!(pendingCoins > 0)) return;
  double multiplier = 1;  // neutral without a player
  if (PlayerController* player = Player.Get()) multiplier = player->Ability().GetValueOr(kCoinGainCode, 0);
  // Hand-ins of 100 and 50 with a factor of 1.5 arrive as one grant of 225.
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Coin, pendingCoins * multiplier, false));
  pendingCoins = 0;
}

void GameManager::ShowQuitPanel() {
  if (JCore_UI* ui = JCore_UI::Find())
    if (JCore_UI_Quit* quit = ui->JCore_UI_Quit.Get()) quit->ShowPanel();
}

IFeverController* GameManager::GetFeverController() const { return fever_view_.Get(FeverController); }

game::FeverController* GameManager::GetFeverBar() const { return fever_bar_view_.Get(FeverController); }

game::FollowCam* GameManager::GetFollowCam() const { return follow_cam_view_.Get(FollowCam); }

IBonusController* GameManager::GetBonusController() const { return bonus_view_.Get(BonusController); }

void GameManager::Update() {
  if (IsInstance()) CollectPendingCoins();
}

void GameManager::OnApplicationPause(bool paused) {
  // The call with paused false, on return to the game, saves nothing.
  if (paused && IsInstance()) last_save_ = SaveManager::Instance().Save();
}

void GameManager::OnApplicationQuit() {
  // Replaces the result kept from an earlier pause.
  if (IsInstance()) last_save_ = SaveManager::Instance().Save();
}

// Lists the references to scene objects and components. The managers held by unique_ptr are owned
// here and are not visited.
void GameManager::VisitRefs(eng::RefVisitor& v) {
  v(FollowCam);
  v(Player);
  v(BonusController);
  v(FeverController);
  for (auto& world_root : Worlds) v(world_root);
  v(Skills);
}

}  // namespace game
