#pragma once
// A whole game in a TestWorld, the way the headless run plays it: the game's content, the offline
// build settings (or a game server), the boot scene, the device clock following the world from just
// after the last save, the run's scripted player, 60 frames per game second, and a quit that saves.
// A data folder of its own outlives one run, so a second run on it resumes the first.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "engine/event/Callback.h"
#include "engine/testing/TestWorld.h"
#include "game/content/HeadlessSession.h"
#include "game/core/JSaveFile.h"

namespace eng {
class ScriptedAds;
class ScriptedGamesService;
class ScriptedStore;
}  // namespace eng

namespace scenarios {

// A temporary folder removed with the object, for runs that share one data folder.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file's bytes, or nothing when it is missing.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The saved record's texts by key.
std::map<int32_t, std::string> TextsOf(const game::JSaveFile& record);
// The wallet's amount of the item code (-1 for an item never owned).
double Held(int item_code);

class GameRun : public eng::Lifetime {
 public:
  static constexpr int kFramesPerMinute = 3600;
  static constexpr const char* kSaveFile = "LocalPlayerData.dat";

  struct Server {
    std::string host;
    uint16_t port = 0;
  };

  // A run on the folder with the seed; nothing runs before Start or Boot.
  GameRun(const std::filesystem::path& data_folder, uint64_t seed = eng::TestWorld::kSeed);
  ~GameRun() override;

  // Online with this game server instead of offline, before Start.
  void UseServer(Server server) { server_ = std::move(server); }
  // The guide quests switched off (every feature open), before Start; as the app's side-mode tour.
  void SkipTutorial() { skip_tutorial_ = true; }
  // The scripted ads or store in place of the local ones, before Start.
  eng::ScriptedAds& UseScriptedAds();
  eng::ScriptedStore& UseScriptedStore();
  // Saves also go to the games service's cloud copy, which the login reads, before Start.
  void UseCloudSave() { cloud_save_ = true; }
  // Registers the content, sets the build's switches and asks for the boot scene; no frame yet.
  void Start();
  // Starts and steps until "Mine" is shown with the record loaded and the scene's actions run, or
  // the frames run out (false then).
  bool Boot(int max_frames = 1200);
  // Steps game minutes; a progress line after each whole game minute of the run.
  void Play(double minutes);
  void PlayFrames(int64_t frames);
  // Steps until the predicate holds (checked before each frame); false when it never did.
  bool PlayUntil(const std::function<bool()>& ready, int64_t max_frames);
  // The application quits: the game manager saves, and its answers arrive in the next frame.
  void Quit();
  // The game goes to the background and back over two frames, which saves and asks for the time.
  void PauseAndResume();

  eng::TestWorld& world() { return *world_; }
  eng::ScriptedGamesService& games() { return *games_; }
  const app::ScriptedPlayer& player() const { return player_; }
  app::ScriptedPlayer& player() { return player_; }
  std::string SceneName() const;
  bool InMine() const;
  int64_t frames() const { return frames_; }

  // The run's progress figures: "광산 1층 - 126m | 최고기록 1층 - 126m | coins 12,161 | fever 1 |
  // soul stones 0 | quest 800 | play time [0:59]".
  static std::string ProgressLine();
  const std::vector<std::string>& progress() const { return progress_; }
  const std::vector<std::string>& playerLines() const { return player_lines_; }
  // Each amount of the item code the wallet took in during this run, in order (loads and rewards
  // alike), for the box, mode energy and guide-quest reward codes.
  std::vector<double> Insertions(int item_code) const;

  // How often the guide quests chose their current step since the set-up scene.
  int questChoices() const { return quest_choices_; }
  // The running guide quest is complete and its claim can be pressed.
  static bool QuestDone();
  // The quest panel pressed as a player does, after closing a forced pointing box first; the claim's
  // answers have arrived after the two frames it plays. False when the panel could not be pressed.
  static constexpr const char* kQuestPanel = "UI_Manager/UI_Controller/UI_Tutorial";
  bool ClaimQuest();

  // The squad digs on at once to the metres of its floor (records and depth events as digging raises
  // them), for records that take hours of play.
  static void DigTo(int32_t metres);
  // The metres and coins now (0 before the squad exists).
  static double Metres();
  static double Coins();

  const std::filesystem::path& dataFolder() const { return data_folder_; }
  std::optional<std::string> SavedBytes() const { return ReadFile(data_folder_ / kSaveFile); }
  // The local file read strictly; nothing when it is missing or unreadable.
  std::optional<game::JSaveFile> SavedRecord() const;
  // Game seconds in frames of 1/60 s.
  void PlaySeconds(double seconds) { PlayFrames(static_cast<int64_t>(seconds * 60 + 0.5)); }
  // The normal mine shown and no scene loading.
  bool InMineSettled() const;
  // Steps until a player could press the element (at most the frames), presses it through the UI
  // driver and steps the frame that takes the press; false (a test failure naming the reason) when it
  // never became pressable.
  bool PressWhenReady(const std::string& path, int64_t max_frames = 180);
  // The owners' texts by key as the next save would write them (captured from the live game; no file
  // is written).
  static std::map<int32_t, std::string> CapturedTexts();

 private:
  void Step();
  void WatchInsertions(int item_code);
  // The headless session's options for this run, as the app would set them.
  game::HeadlessOptions SessionOptions() const;

  std::filesystem::path data_folder_;
  uint64_t seed_;
  std::unique_ptr<eng::TestWorld> world_;
  eng::ScriptedGamesService* games_ = nullptr;
  std::optional<Server> server_;
  bool skip_tutorial_ = false;
  bool cloud_save_ = false;
  app::ScriptedPlayer player_;
  int64_t frames_ = 0;
  std::vector<std::string> progress_;
  std::vector<std::string> player_lines_;
  std::map<int, std::vector<double>> insertions_;
  int quest_choices_ = 0;
  bool quests_watched_ = false;
};

// What a scripted play on one data folder leaves: the progress lines of its runs and the last save.
struct RunOutcome {
  std::vector<std::string> progress;
  std::string saved;
};
// The run's progress lines and its saved bytes (empty when nothing is saved).
RunOutcome OutcomeOf(const GameRun& run);
// The two saves are the same bytes; where they differ, by field and key.
void ExpectSameSave(const std::string& first, const std::string& second);
// The same progress lines and the same saved bytes.
void ExpectSameOutcome(const RunOutcome& first, const RunOutcome& second);
// Plays the script on two fresh data folders and checks that both leave the same progress lines and
// the same saved bytes (the script uses one seed and the same inputs each time).
void ExpectSameOnTwoFreshFolders(const std::function<RunOutcome(const std::filesystem::path&)>& play);

}  // namespace scenarios
