// The screen of a run: drawing reads the game and never changes it, snapshots of a real run, and the
// window under SDL's offscreen video driver.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/present/Painter.h"
#include "engine/present/Picture.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

namespace fs = std::filesystem;

// What the two runs are compared on. The random states are part of it because a draw that took
// even one random number would shift them, though progress and save might still agree.
struct Outcome {
  std::vector<std::string> progress;
  std::string saved;
  std::array<uint32_t, 4> random{}, cosmetic{};
  int64_t objects = 0;
};

// Both calls set up the run alike, each in its own scratch folder, so drawing is the one
// difference between them. Random states and object count are read before the quit, progress and
// saved bytes after it, so the latter cover the quit as well.
Outcome PlayIntoTheMine(bool draw_every_frame) {
  ScratchFolder folder;
  GameRun run(folder.path(), 11);
  eng::Painter painter;
  Outcome outcome;
  run.Start();
  for (int frame = 0; frame < 2 * GameRun::kFramesPerMinute; ++frame) {
    run.PlayFrames(1);
    // Drawing falls between two game frames, so a change it made would carry into the frames that
    // follow.
    if (draw_every_frame) painter.Draw(run.world().world(), 0.25);
  }
  EXPECT_TRUE(run.InMine()) << run.SceneName();
  outcome.random = run.world()->Random().State();
  outcome.cosmetic = run.world()->CosmeticRandom().State();
  outcome.objects = static_cast<int64_t>(run.world()->LiveObjectCount());
  run.Quit();
  outcome.progress = run.progress();
  outcome.saved = run.SavedBytes().value_or("");
  return outcome;
}

TEST(ScreenRunTest, ARunDrawnEveryFramePlaysAsOneNeverDrawn) {
  const Outcome drawn = PlayIntoTheMine(true);
  const Outcome undrawn = PlayIntoTheMine(false);
  // Two empty lists would compare equal and prove nothing, so one side must hold something first.
  // The saved bytes get the same guard below, since a missing save is turned into an empty string.
  ASSERT_FALSE(undrawn.progress.empty());
  EXPECT_EQ(drawn.progress, undrawn.progress);
  EXPECT_EQ(drawn.random, undrawn.random);
  EXPECT_EQ(drawn.cosmetic, undrawn.cosmetic);
  EXPECT_EQ(drawn.objects, undrawn.objects);
  ASSERT_FALSE(undrawn.saved.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing both saves in full.
  EXPECT_TRUE(drawn.saved == undrawn.saved) << "the saved bytes differ";
}

// The quick drawing of the mine (what cannot show left out) shows the same pixels as the plain one
// that draws everything, in frames a minute apart, at two scales.
TEST(ScreenRunTest, AMineFrameDrawnQuicklyEqualsOneWithNothingLeftOut) {
  ScratchFolder folder;
  GameRun run(folder.path(), 11);
  ASSERT_TRUE(run.Boot());
  eng::PainterOptions everything;
  everything.drawEverything = true;
  const struct {
    double scale;
  } cases[] = {{1.0}, {0.5}};
  // One painter per scale is kept over both minutes, while the reference painter is built new for
  // each picture. Anything stale that a kept painter carried over from the first minute would show
  // as a difference in the second.
  std::vector<eng::Painter> quick(std::size(cases));
  for (int minute = 0; minute < 2; ++minute) {
    run.PlayFrames(GameRun::kFramesPerMinute);
    ASSERT_TRUE(run.InMine()) << run.SceneName();
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(testing::Message() << "minute " << minute + 1 << ", scale " << cases[i].scale);
      // The same painter each minute, as a window keeps one.
      const eng::Picture got = quick[i].Draw(run.world().world(), cases[i].scale);
      const eng::Picture want = eng::Painter(everything).Draw(run.world().world(), cases[i].scale);
      ASSERT_EQ(got.width(), want.width());
      ASSERT_EQ(got.height(), want.height());
      // Counts every differing pixel but reports only the first three: with 500 of them there are
      // three pixel messages, and the last check then shows 500. The increment runs only when the
      // pixels differ.
      int differing = 0;
      for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
          if (!(got.PixelAt(x, y) == want.PixelAt(x, y)) && ++differing <= 3)
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
      EXPECT_EQ(differing, 0);
    }
  }
  run.Quit();
}

struct Exit {
  int code = -1;
  std::string out, err;
};

// Runs the executable with the environment prefix and arguments, its output in files of the folder.
Exit RunDelvarin(const fs::path& folder, const std::string& env, const std::string& args) {
  const fs::path out = folder / "out.txt", err = folder / "err.txt";
  // The prefix stands before the executable, so a variable set there applies to this one command.
  // Errors go to a file of their own, which lets the tests count error lines apart from normal
  // output.
  const std::string command = env + " " + DELVARIN_EXE + " " + args + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  Exit e;
  // std::system returns a wait status, not an exit code: on Linux an exit with 1 arrives as 256,
  // so it has to be unpacked. The code is -1 when the shell did not exit normally.
  e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  e.out = ReadFile(out).value_or("");
  e.err = ReadFile(err).value_or("");
  return e;
}

// Snapshots come from two sources, scene loads and the period, and land in one folder; only the
// file name tells them apart.
TEST(ScreenRunTest, SnapshotsOfEachLoadedSceneAndOfEachPeriod) {
  ScratchFolder folder;
  const fs::path shots = folder.path() / "shots" / "deeper";  // made when missing
  const Exit run = RunDelvarin(folder.path(), "",
                               "--minutes 0.2 --seed 5 --data " + (folder.path() / "data").string() + " --snapshot " +
                                   shots.string() + " --snapshot-every 2 --snapshot-scale 0.25");
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(shots)) names.push_back(entry.path().filename().string());
  // Directory iteration has no set order; sorted, the fixed-width times in the names put the
  // pictures in time order.
  std::sort(names.begin(), names.end());
  int periodic = 0, login = 0, mine = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(name.size() >= 15 && name[0] == 't' && name[7] == '.') << "t<6 digits>.<3 digits>";
    // t, six digits, a point, three digits and .png make 1 + 6 + 1 + 3 + 4 = 15 characters, the
    // name of a periodic picture. A scene's picture has a suffix such as -Login.png and is longer.
    if (name.size() == 15) ++periodic;
    if (name.find("-Login.png") != std::string::npos) ++login;
    if (name.find("-Mine.png") != std::string::npos) ++mine;
    std::string error;
    const auto picture = eng::Picture::ReadPng(shots / name, &error);
    ASSERT_TRUE(picture) << error;
    // A quarter of a 1080 by 1920 screen, from the scale of 0.25.
    EXPECT_EQ(picture->width(), 270);
    EXPECT_EQ(picture->height(), 480);
    // Looks at every fourth pixel both ways, 68 by 120 or 8160 samples. One channel above 8 makes
    // a pixel lit, so a nearly black frame still counts as blank.
    int lit = 0;
    for (int y = 0; y < picture->height(); y += 4)
      for (int x = 0; x < picture->width(); x += 4) {
        const eng::Color32 c = picture->PixelAt(x, y);
        if (c.r > 8 || c.g > 8 || c.b > 8) ++lit;
      }
    // The boot's first scenes show nothing yet; the login's loading panel and every later frame do.
    const bool booting = name.find("-Boot.png") != std::string::npos || name.find("-Setup.png") != std::string::npos;
    if (!booting) {
      EXPECT_GT(lit, 0) << "a blank frame";
    }
  }
  // 0.2 minutes are 12 s, and 12 / 2 gives 6.
  EXPECT_EQ(periodic, 6) << "every 2 s of 12 s";
  EXPECT_EQ(login, 1);
  EXPECT_EQ(mine, 1);
  // The reported number has to match the files found on disk, periodic and scene pictures
  // together.
  EXPECT_NE(run.out.find("snapshots: " + std::to_string(names.size()) + " written"), std::string::npos) << run.out;
}

TEST(ScreenRunTest, ASnapshotFolderThatCannotBeMadeIsOneErrorLine) {
  ScratchFolder folder;
  const fs::path file = folder.path() / "a-file";
  // A plain file stands where the snapshot path needs a folder, so creating shots below it fails
  // whatever the user's permissions are.
  std::ofstream(file) << "x";
  const Exit run = RunDelvarin(folder.path(), "",
                               "--minutes 0.01 --data " + (folder.path() / "data").string() + " --snapshot " +
                                   (file / "shots").string());
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.out.empty()) << run.out;
  // One newline in the error output means one line of message; the empty standard output above
  // shows that no run report was printed.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("snapshot folder"), std::string::npos) << run.err;
}

TEST(ScreenRunTest, AWindowRunUnderTheOffscreenDriverEndsAndSaves) {
  ScratchFolder folder;
  // The offscreen driver opens a window without a display, so this also runs on a machine that has
  // none. 0.05 minutes are 3 s of play.
  const Exit run = RunDelvarin(folder.path(), "SDL_VIDEODRIVER=offscreen",
                               "--window --minutes 0.05 --data " + (folder.path() / "data").string());
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("saved: "), std::string::npos) << run.out;
  // Tests that the file can be read, not what it holds.
  EXPECT_TRUE(ReadFile(folder.path() / "data" / GameRun::kSaveFile)) << "no save written";
}

TEST(ScreenRunTest, AWindowWithoutADisplayIsOneErrorLine) {
  ScratchFolder folder;
  // SDL has no driver of this name, so opening the window fails whether or not the machine has a
  // display.
  const Exit run = RunDelvarin(folder.path(), "SDL_VIDEODRIVER=no-such-driver",
                               "--window --minutes 0.05 --data " + (folder.path() / "data").string());
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("window"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace scenarios
