// delvarin: runs the game headless from the command line.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <thread>

#include "app/AppOptions.h"
#include "app/QuitSaves.h"
#include "app/RunLines.h"
#include "app/Screen.h"
#include "app/ScreenTour.h"
#include "app/ScriptedPlayer.h"
#include "app/StopSignals.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/text/Format.h"
#include "game/combat/CharacterController.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/HeadlessSession.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/FeverLevel.h"
#include "game/managers/BackKeyHandler.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"

namespace {

// Engine log records go to spdlog.
class SpdlogSink : public eng::LogSink {
 public:
  SpdlogSink() : logger_(spdlog::stderr_color_mt("delvarin")) {
    logger_->set_pattern("[%H:%M:%S.%e] [%l] %v");
  }
  void Write(const eng::LogRecord& r) override {
    switch (r.level) {
      case eng::LogLevel::Info:
        logger_->info(r.text);
        break;
      case eng::LogLevel::Warning:
        logger_->warn(r.text);
        break;
      case eng::LogLevel::Error:
        logger_->error(r.text);
        break;
    }
  }

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

constexpr double kFrame = 1.0 / 60.0;

// The most memory the process has held, in megabytes.
double PeakMemoryMegabytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Prints the loading panel's line whenever it changes, and the end of the boot once.
class BootWatch {
 public:
  void Poll() {
    game::JSceneManager* m = game::JSceneManager::Instance();
    if (m && m->PanelLoading && m->PanelLoading->textLoading &&
        m->PanelLoading->gameObject().activeInHierarchy()) {
      const std::string line =
          m->PanelLoading->textLoading->text() + " " + m->PanelLoading->textSlider->text();
      if (line != last_ && !m->PanelLoading->textLoading->text().empty()) {
        std::cout << "loading: " << line << "\n";
        last_ = line;
      }
    }
    if (!finished_ && game::GameConfig::Get().bootFinished) {
      finished_ = true;
      std::cout << "boot finished: scene " << eng::World::Current().ActiveSceneName() << "\n";
    }
  }
  bool finished() const { return finished_; }

 private:
  std::string last_;
  bool finished_ = false;
};

// Once a game minute: the game clock and the play time; and every end of a game day.
class ClockReport : public eng::Lifetime {
 public:
  // Reports from the end of the boot on; the query never makes a manager of its own.
  void Poll(int64_t frames, bool boot_finished) {
    if (!boot_finished) return;
    // The time manager is looked for until it is subscribed to, then only on the minute.
    if (subscribed_ && frames % 3600 != 0) return;
    game::JTimeManager* time = game::JTimeManager::Find();
    if (!time) return;
    if (!subscribed_) {
      subscribed_ = true;
      time->OnEventDayAfter.Add(eng::Action::Bind<&ClockReport::DayEnded>(this));
    }
    if (frames % 3600 == 0) {
      std::cout << "clock " << game::TimeUtil::Now().ToString("yyyy-MM-dd HH:mm:ss") << ", play time "
                << time->PlayTimeToString() << "\n";
      PrintHud();
    }
  }
  // The in-run screen's two depth texts ("-" while a text is empty, before a squad digs).
  static void PrintHud() {
    game::UI_Manager* ui = game::UI_Manager::Find();
    if (!ui || !ui->UI_Controller) return;
    auto text = [](const eng::Ref<eng::TextBase>& t) {
      return t && !t->text().empty() ? t->text() : std::string("-");
    };
    std::cout << "hud: " << text(ui->UI_Controller->TextMoveAmount) << " | "
              << text(ui->UI_Controller->TextMaxMoveAmount) << "\n";
  }
  void DayEnded() {
    std::cout << "day ended at " << game::TimeUtil::Now().ToString("yyyy-MM-dd HH:mm:ss") << "\n";
  }

 private:
  bool subscribed_ = false;
};

using app::DepthAndCoins;

// The login's course: the sign-in, the loaded record and each scene it leads to; and the save on
// quit, which is the game manager's.
class LoginReport : public eng::Lifetime {
 public:
  void Listen() { game::ServerEvents::Get().onDataLoaded.Add(eng::Action::Bind<&LoginReport::Loaded>(this)); }
  void Poll(eng::World& world) {
    PrintSignIn(world);
    if (!loaded_) return;
    // The active scene's name read in place, not copied each frame.
    static const std::string kNoScene;
    const eng::Scene* active = world.ActiveScene();
    const std::string& scene = active ? active->name : kNoScene;
    if (scene != scene_ && game::GameConfig::Get().sceneLoaded) {
      scene_ = scene;
      std::cout << "scene " << scene << "\n";
    }
  }
  void Loaded() {
    loaded_ = true;
    eng::World& world = eng::World::Current();
    PrintSignIn(world);  // the sign-in's answer starts the load in the same frame
    scene_ = world.ActiveSceneName();
    const auto* time = game::JTimeManager::Find();
    std::cout << "save loaded: " << DepthAndCoins() << " | play time "
              << (time ? time->PlayTimeToString() : std::string("?")) << "\n";
  }
  // After the quit: false when the game manager's save was not written (what failed is printed), else
  // the line that says it was (empty before the record was loaded), printed once the quit's saves have
  // answered.
  bool Report(std::string* saved_line) const {
    saved_line->clear();
    if (!loaded_) return true;
    const game::GameManager* manager = game::GameManager::Find();
    if (!manager || !manager->LastSave()) {
      std::cerr << "delvarin: the save was not written: no game manager saved on quit\n";
      return false;
    }
    if (const eng::StorageResult& saved = *manager->LastSave(); !saved) {
      std::cerr << "delvarin: the save was not written: " << saved.error << "\n";
      return false;
    }
    const auto* time = game::JTimeManager::Find();
    *saved_line = "saved: play time " + (time ? time->PlayTimeToString() : std::string("?")) + " at " +
                  game::TimeUtil::Now().ToString("yyyy-MM-dd HH:mm:ss") + "\n";
    return true;
  }
  bool InMine(eng::World& world) const {
    const eng::Scene* active = world.ActiveScene();
    return loaded_ && active && active->name == game::content::kMineScene;
  }

 private:
  void PrintSignIn(eng::World& world) {
    if (signed_in_ || !eng::Platform::Of(world).games().IsSignedIn()) return;
    signed_in_ = true;
    std::cout << "login: signed in\n";
  }

  bool signed_in_ = false;
  bool loaded_ = false;
  std::string scene_;
};

// Once a game minute in the mine: the depth, the best depth, the coins, the fever level, the soul
// stones, the current guide quest and the play time.
class ProgressReport {
 public:
  void Poll(eng::World& world, const LoginReport& login, int64_t frames) {
    if (frames % 3600 != 0 || !login.InMine(world)) return;
    std::cout << "progress " << frames / 3600 << ": " << app::ProgressFigures() << "\n";
  }
};

}  // namespace

int main(int argc, char** argv) {
  // First of all: a stop signal in the run's first moments is a stop, and a write past the file-size
  // limit fails like a full disk instead of ending the process.
  app::InstallStopSignals();
  app::IgnoreFileSizeSignal();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseArguments(args);
  if (!parsed.options) {
    std::cerr << "delvarin: " << parsed.error << "\n\n" << app::UsageText();
    return 2;
  }
  const app::AppOptions& opt = *parsed.options;
  if (opt.help) {
    std::cout << app::UsageText();
    return 0;
  }

  // Lines reach a pipe as they are printed, for whoever watches the run.
  std::cout.setf(std::ios::unitbuf);
  // A stop before the game is made ends the run with nothing played or saved.
  const auto stopped_before_start = [] {
    const int signal_number = app::StopSignal();
    if (signal_number) std::cout << "stopped by signal " << signal_number << " after 0 frames\n";
    return signal_number != 0;
  };
  if (stopped_before_start()) return 0;

  // The data folder must take a save before anything is played, and be this run's alone.
  if (const eng::StorageResult usable = eng::DataFolder(opt.dataFolder).CheckUsable(); !usable) {
    std::cerr << "delvarin: the data folder cannot be used: " << usable.error << "\n";
    return 1;
  }
  eng::DataFolderLock lock;
  if (const eng::StorageResult locked = lock.Acquire(opt.dataFolder); !locked) {
    std::cerr << "delvarin: " << locked.error << "\n";
    return 1;
  }
  // Snapshots and the window: their module is loaded only when asked for.
  std::unique_ptr<app::Screen> screen;
  const bool gallery = !opt.galleryFolder.empty();
  if (!opt.snapshotFolder.empty() || opt.window || gallery) {
    std::string error;
    screen = app::OpenScreen({opt.snapshotFolder, opt.snapshotEvery, opt.snapshotScale, opt.imagesFolder,
                              opt.window, opt.galleryFolder},
                             &error);
    if (!screen) {
      std::cerr << "delvarin: " << error << "\n";
      return 1;
    }
  }
  const bool realtime = opt.realtime || opt.window;
  if (stopped_before_start()) return 0;

  SpdlogSink sink;
  eng::Log::AddSink(&sink);

  game::HeadlessOptions session_options;
  session_options.seed = opt.seed;
  session_options.dataFolder = opt.dataFolder;
  session_options.lock = &lock;  // every write in the folder first makes sure it is still this run's
  session_options.realtime = realtime;
  session_options.online = opt.online;
  session_options.serverHost = opt.serverHost;
  session_options.serverPort = opt.serverPort;
  // The side modes' contents screen opens only with a late guide quest: the tour plays without them.
  session_options.guide = !opt.sideModes && !gallery;
  int exit_code = 0;
  {
    game::HeadlessSession session(session_options);
    eng::World& world = session.world();
    if (const std::optional<eng::DateTime>& start = session.clockStart())
      std::cout << "device clock starts at " << start->ToString("yyyy-MM-dd HH:mm:ss") << "\n";
    BootWatch boot;
    ClockReport clock;
    LoginReport login;
    login.Listen();
    ProgressReport progress;
    app::ScriptedPlayer player;
    player.PlaySideModes(opt.sideModes && !gallery);  // the gallery's tour plays them itself
    std::unique_ptr<app::ScreenTour> tour;
    if (gallery) tour = std::make_unique<app::ScreenTour>(true);
    std::vector<std::string> pictures;
    const auto print = [](const std::string& line) { std::cout << line << "\n"; };
    const auto started = std::chrono::steady_clock::now();
    // A window without --minutes runs until it is closed.
    const int64_t frames_wanted = (opt.window || gallery) && !opt.minutesGiven
                                      ? std::numeric_limits<int64_t>::max()
                                      : static_cast<int64_t>(opt.minutes * 60.0 / kFrame + 0.5);
    if (screen) screen->Attach(world);
    int64_t frames = 0;
    auto next = std::chrono::steady_clock::now();
    while (frames < frames_wanted && !world.QuitRequested() && !app::StopRequested()) {
      bool behind = false;
      if (realtime) {
        // The only wall-clock reads of the game: pacing the real-time mode.
        next += std::chrono::microseconds(16667);
        behind = std::chrono::steady_clock::now() > next;
        std::this_thread::sleep_until(next);
      }
      if (screen && !screen->BeforeStep(world)) {
        std::cout << "window closed after " << frames << " frames\n";
        break;
      }
      world.Step(kFrame);
      ++frames;
      world.MakeCurrent();
      boot.Poll();
      clock.Poll(frames, boot.finished());
      login.Poll(world);
      // The player's look first, so a minute's line shows what the quit then saves.
      player.Poll(world, print);
      progress.Poll(world, login, frames);
      if (tour) {
        // The gallery: a picture of each screen the tour shows; the run ends with the tour.
        if (const std::string shown = tour->Poll(world); !shown.empty()) {
          std::string error;
          if (!screen->WritePicture(world, shown, &error)) {
            std::cerr << "delvarin: " << error << "\n";
            exit_code = 1;
            break;
          }
          pictures.push_back(shown);
          std::cout << "gallery: " << shown << ".png\n";
        }
        if (tour->done() && !opt.minutesGiven) break;
      }
      // Drawing reads the scene after the step; a frame that is late steps undrawn.
      if (screen) {
        std::string error;
        if (!screen->AfterStep(world, behind, &error)) {
          std::cerr << "delvarin: " << error << "\n";
          exit_code = 1;
          break;
        }
      }
    }
    if (tour) {
      for (const std::string& note : tour->notes()) std::cout << "gallery note: " << note << "\n";
      if (!app::WriteGalleryIndex(opt.galleryFolder, pictures)) {
        std::cerr << "delvarin: the gallery's index.html could not be written\n";
        exit_code = 1;
      }
      std::cout << "gallery: " << pictures.size() << " pictures and index.html in " << opt.galleryFolder
                << "\n";
    }
    if (!opt.snapshotFolder.empty()) std::cout << "snapshots: " << screen->SnapshotsWritten() << " written\n";
    if (const int signal_number = app::StopSignal())
      std::cout << "stopped by signal " << signal_number << " after " << frames << " frames\n";
    app::QuitSaves quit;
    world.SendApplicationQuit();  // the game manager saves
    std::string saved_line;
    if (!login.Report(&saved_line)) exit_code = 1;
    quit.StepUntilAnswered(world, kFrame);  // the saves' answers arrive in later frames
    if (!quit.failure().empty()) {
      std::cerr << "delvarin: " << quit.failure() << "\n";
      exit_code = 1;
    } else {
      std::cout << saved_line;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const double wall_seconds = static_cast<double>(elapsed.count()) / 1e6;
    std::cout << eng::Format(
        "summary: {0:0.##} game minutes, {1} frames in {2:0.###} s of wall time ({3:0} frames per second), "
        "{4} objects alive, peak memory {5:0.#} MB, quests claimed {6}, {7}\n",
        frames * kFrame / 60.0, frames, wall_seconds, wall_seconds > 0 ? frames / wall_seconds : 0.0,
        static_cast<int64_t>(world.LiveObjectCount()), PeakMemoryMegabytes(), player.guide().claimed(),
        app::LongestWait(player.guide().longestWaitId(), player.guide().longestWaitFrames()));
  }
  eng::Log::RemoveSink(&sink);
  return exit_code;
}
