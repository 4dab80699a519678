/*
 * Runs a whole game in a test world without a display, for the scenario tests, and compares what
 * two runs leave behind. The constructor prepares the world, the device and a scripted games
 * service; Start then launches the game with options read from the fields, so settings such as the
 * skipped tutorial must be made before it. Nearly all play goes through Step, which advances the
 * world one frame, lets the simulated player act and gathers progress lines. OutcomeOf pairs those
 * lines with the saved bytes, and the ExpectSame functions check two such outcomes against each
 * other.
 */
#include "tests/app/scenarios/GameRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

#include "game/content/HeadlessSession.h"
#include "app/RunLines.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/services/ScriptedStore.h"
#include "engine/storage/DeviceInfo.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemChange.h"
#include "game/data/mine/FeverLevel.h"
#include "game/data/play/GuideQuestStep.h"
#include "game/data/save/LocalSaveStorage.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/IMineScene.h"
#include "game/network/JServerInfo.h"
#include "game/tutorial/JTutorialBox.h"

namespace scenarios {

// The process id keeps parallel test processes apart and the counter keeps folders within one
// process apart. Outside a running test there is no test info, and the name simply ends at the
// counter.
ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "delvarin-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  if (info) name += std::string("-") + info->name();
  // Parameterised test names contain a slash, which would otherwise turn the name into nested
  // folders.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  path_ = std::filesystem::temp_directory_path() / name;
  std::error_code ec;
  // An earlier process with the same id may have left a folder of this name, and a run must not
  // start on its save.
  std::filesystem::remove_all(path_, ec);
  std::filesystem::create_directories(path_, ec);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record keeps keys and texts alternately in one list: {"7", "120_500", "1", "{1_12345}"}
// becomes 1 -> "{1_12345}" and 7 -> "120_500". A last key without a text is dropped, a key that is
// no integer is skipped with its text, and of duplicate keys the later one wins.
std::map<int32_t, std::string> TextsOf(const game::JSaveFile& record) {
  std::map<int32_t, std::string> texts;
  for (size_t i = 0; i + 1 < record.userData.size(); i += 2)
    if (const auto key = eng::ParseInt32(record.userData[i])) texts[*key] = record.userData[i + 1];
  return texts;
}

GameRun::GameRun(const std::filesystem::path& data_folder, uint64_t seed)
    : data_folder_(data_folder), seed_(seed) {
  world_ = std::make_unique<eng::TestWorld>(eng::TestWorld::OptionsOn(data_folder, seed));
  eng::World& world = world_->world();
  // As the app: the device clock starts a minute before the game day ends, or just after the last save
  // when that is later, so a resumed run's clock never runs back; new ids come from the seed.
  game::HeadlessSession::StartDevice(world, SessionOptions());
  games_ = &eng::Platform::Of(world).Install<eng::ScriptedGamesService>();
  for (int code :
       {game::ItemCodes::WeaponBox, game::ItemCodes::EnergyInfiniteMine, game::ItemCodes::EnergyGoldenTemple,
        game::ItemCodes::EnergyBlock, game::ItemCodes::Energy, game::ItemCodes::Dia, game::ItemCodes::Coin,
        game::ItemCodes::Timer, game::ItemCodes::Bolt, game::ItemCodes::Soul})
    WatchInsertions(code);
}

GameRun::~GameRun() = default;

eng::ScriptedAds& GameRun::UseScriptedAds() {
  return eng::Platform::Of(world_->world()).Install<eng::ScriptedAds>();
}

eng::ScriptedStore& GameRun::UseScriptedStore() {
  return eng::Platform::Of(world_->world()).Install<eng::ScriptedStore>();
}

void GameRun::WatchInsertions(int item_code) {
  // The listener keeps a reference to this entry, so entries must not move or be erased while it
  // is registered. The entry's address also gives each item code its own callback key.
  auto& amounts = insertions_[item_code];
  game::GameEvents::Get().onItemChanged.AddListener(
      item_code,
      eng::Callback<game::ItemChange>(eng::CallbackKey{this, &amounts, 0},
                                      [&amounts](game::ItemChange change) {
                                        if (change.result == game::ItemChangeResult::INSERT)
                                          amounts.push_back(change.change.amount);
                                      }),
      false);
}

std::vector<double> GameRun::Insertions(int item_code) const {
  const auto it = insertions_.find(item_code);
  return it == insertions_.end() ? std::vector<double>{} : it->second;
}

// Built anew on each call: the constructor's call sees only the fields' initial values, and
// Start's call sees what the test has set since.
game::HeadlessOptions GameRun::SessionOptions() const {
  game::HeadlessOptions options;
  options.seed = seed_;
  options.dataFolder = data_folder_.string();
  options.online = server_.has_value();
  if (server_) {
    options.serverHost = server_->host;
    options.serverPort = server_->port;
  }
  options.guide = !skip_tutorial_;
  options.cloudSave = cloud_save_;
  return options;
}

void GameRun::Start() {
  if (skip_tutorial_) player_.FollowGuide(false);
  game::HeadlessSession::StartGame(world_->world(), SessionOptions());
}

bool GameRun::Boot(int max_frames) {
  Start();
  return PlayUntil([this] { return InMine() && game::GameConfig::Get().sceneLoaded; }, max_frames);
}

// The order matters: the world moves first, then the player reacts to the new frame, and a
// progress line at a full minute therefore comes after the player's actions of that frame.
void GameRun::Step() {
  world_->Step();
  // The guide quests' choices are counted from the set-up scene on, before the record is loaded.
  if (!quests_watched_)
    if (game::GameManager* manager = game::GameManager::Find(); manager && manager->TutorialManager) {
      // Set once, so that the choices are not counted twice by a second listener.
      quests_watched_ = true;
      manager->TutorialManager->onChanged.Add(
          eng::Action(eng::CallbackKey{this, &quest_choices_, 0}, [this] { ++quest_choices_; }));
    }
  ++frames_;
  player_.Poll(world_->world(), [this](const std::string& line) { player_lines_.push_back(line); });
  if (frames_ % kFramesPerMinute == 0) progress_.push_back(ProgressLine());
}

// Rounds to the nearest frame, since a fraction such as 10.0 / 60 may give a product just under a
// whole number, and the bare cast would lose a frame.
void GameRun::Play(double minutes) { PlayFrames(static_cast<int64_t>(minutes * kFramesPerMinute + 0.5)); }

void GameRun::PlayFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) Step();
}

// The condition is tested before each frame and once more after the last, so a condition that
// already holds plays no frame, and a limit of 120 still accepts one that comes true on the 120th.
bool GameRun::PlayUntil(const std::function<bool()>& ready, int64_t max_frames) {
  for (int64_t i = 0; i < max_frames; ++i) {
    if (ready()) return true;
    Step();
  }
  return ready();
}

// Steps the world directly, so this last frame is not counted, the player does not act in it and
// no progress line is added.
void GameRun::Quit() {
  world_->world().SendApplicationQuit();
  world_->Step();
}

bool GameRun::QuestDone() {
  const game::GameManager* manager = game::GameManager::Find();
  const game::TutorialManager* quests = manager ? manager->TutorialManager.get() : nullptr;
  return quests && quests->currentStep && quests->currentStep->IsDone();
}

// A forced tutorial box is closed before the quest panel is clicked, with two frames for the game
// to react. Returns false as soon as a click is refused; whether the quest is done is for the
// caller to check with QuestDone.
bool GameRun::ClaimQuest() {
  eng::UiDriver ui{*world_};
  game::JCore_UI* core = game::JCore_UI::Find();
  if (auto* box = core ? dynamic_cast<game::JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
      box && box->Forced() && box->btnCloseForce) {
    if (!ui.Click(box->btnCloseForce->gameObject().Path())) return false;
    PlayFrames(2);
  }
  if (!ui.Click(kQuestPanel)) return false;
  PlayFrames(2);
  return true;
}

void GameRun::PauseAndResume() {
  world_->world().SendApplicationPause(true);
  PlayFrames(1);
  world_->world().SendApplicationPause(false);
  PlayFrames(1);
}

std::string GameRun::SceneName() const { return world_->world().ActiveSceneName(); }

bool GameRun::InMine() const { return app::InMine(world_->world()); }

namespace {
const game::MovingController* Moving() {
  const game::GameManager* manager = game::GameManager::Find();
  const game::PlayerController* player = manager ? manager->Player.Get() : nullptr;
  return player ? player->MovingController.Get() : nullptr;
}
}  // namespace

void GameRun::DigTo(int32_t metres) {
  game::GameManager* manager = game::GameManager::Find();
  game::PlayerController* player = manager ? manager->Player.Get() : nullptr;
  game::MovingController* moving = player ? player->MovingController.Get() : nullptr;
  ASSERT_NE(moving, nullptr) << "no squad";
  game::MoveAmountController& depth = moving->MoveAmountController;
  // Adds only the difference: from 2,500 metres, DigTo(10000) adds 7,500.
  depth.AddMetres(static_cast<float>(metres - depth.GetMetres()));
}

double GameRun::Metres() {
  const game::MovingController* moving = Moving();
  if (!moving) return 0;
  const auto& depth = moving->MoveAmountController;
  // A floor counts as 10,000 metres, so floor 2 at 350 metres gives 20,350.
  return depth.GetFloor() * 10000.0 + depth.metres;
}

double Held(int item_code) {
  const auto entry = game::InventoryManager::Instance().GetEntry(item_code);
  return entry ? entry->GetAmount() : 0;
}

// Unlike Held, a negative amount is reported as 0.
double GameRun::Coins() {
  const auto coins = game::InventoryManager::Instance().GetEntry(game::ItemCodes::Coin);
  return coins ? std::max(0.0, coins->GetAmount()) : 0.0;
}

std::string GameRun::ProgressLine() { return app::ProgressFigures(); }

// Being in the mine is not enough while a scene load is under way. Without a scene manager nothing
// counts as loading.
bool GameRun::InMineSettled() const {
  const game::JSceneManager* scenes = game::JSceneManager::Instance();
  return InMine() && !(scenes && scenes->isLoading());
}

// An empty reason from the driver means the button can be pressed. On a timeout the failure names
// the reason that still holds; after a click one frame is played, whether or not the click
// succeeded.
bool GameRun::PressWhenReady(const std::string& path, int64_t max_frames) {
  eng::UiDriver ui(world_->world());
  if (!PlayUntil([&] { return ui.WhyNotPressable(path).empty(); }, max_frames)) {
    ADD_FAILURE() << path << ": " << ui.WhyNotPressable(path);
    return false;
  }
  const bool pressed = ui.Click(path);
  Step();
  return pressed;
}

// Captures first, because the registry's texts would otherwise be those of its last load or
// capture. This changes the registry itself, not just a copy.
std::map<int32_t, std::string> GameRun::CapturedTexts() {
  game::SaveFileRegistry& registry = game::SaveManager::Instance().registry;
  registry.CaptureSaveFile();
  return registry.texts();
}

void ExpectSameOutcome(const RunOutcome& first, const RunOutcome& second) {
  EXPECT_EQ(first.progress, second.progress);
  ExpectSameSave(first.saved, second.saved);
}

std::optional<game::JSaveFile> GameRun::SavedRecord() const {
  const auto bytes = SavedBytes();
  if (!bytes) return std::nullopt;
  return game::SaveFileBinary::Read(*bytes).file;
}

// A run without a readable save file gives empty bytes, which ExpectSameSave rejects, so two runs
// that both saved nothing do not pass as equal.
RunOutcome OutcomeOf(const GameRun& run) { return {run.progress(), run.SavedBytes().value_or("")}; }

void ExpectSameSave(const std::string& first, const std::string& second) {
  ASSERT_FALSE(first.empty()) << "nothing saved";
  // Compares hashes so that a mismatch prints two numbers instead of two whole binary saves. The
  // bytes themselves still decide below, and the rest only narrows down where they differ.
  EXPECT_EQ(std::hash<std::string>{}(first), std::hash<std::string>{}(second));
  if (first == second) return;
  ADD_FAILURE() << "the saved bytes differ";
  const auto a = game::SaveFileBinary::Read(first).file;
  const auto b = game::SaveFileBinary::Read(second).file;
  ASSERT_TRUE(a && b) << "a save that cannot be read";
  EXPECT_EQ(a->playTime, b->playTime);
  EXPECT_EQ(a->saveTime, b->saveTime);
  EXPECT_EQ(a->resetTime, b->resetTime);
  EXPECT_EQ(a->clientID, b->clientID);
  EXPECT_EQ(a->deviceID, b->deviceID);
  const auto texts_a = TextsOf(*a);
  const auto texts_b = TextsOf(*b);
  for (const auto& [key, text] : texts_a) {
    const auto it = texts_b.find(key);
    EXPECT_TRUE(it != texts_b.end() && it->second == text)
        << "key " << key << ": " << text << " | " << (it == texts_b.end() ? "<missing>" : it->second);
  }
  // Shared keys were compared above, so only keys the first save lacks remain to be reported.
  for (const auto& [key, text] : texts_b)
    EXPECT_TRUE(texts_a.count(key)) << "key " << key << " only in the second: " << text;
}

// The runs go one after the other, and each folder is deleted before the next begins. The callback
// must therefore return its outcome by value and be finished with the folder when it returns.
void ExpectSameOnTwoFreshFolders(const std::function<RunOutcome(const std::filesystem::path&)>& play) {
  RunOutcome outcomes[2];
  for (RunOutcome& outcome : outcomes) {
    ScratchFolder folder;
    outcome = play(folder.path());
  }
  ExpectSameOutcome(outcomes[0], outcomes[1]);
}

}  // namespace scenarios
