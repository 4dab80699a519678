/*
 * Checks when snapshots are taken, how their files are named and which folders are accepted. A
 * test prepares the folder, steps the world and calls AfterStep after each step; AfterStep decides
 * whether a picture is due. The results are read back from disk as a sorted list of file names,
 * inside the test world's own data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/present/Snapshots.h"
#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"
#include "tests/engine/present/PresentKit.h"

namespace eng::presenttest {
namespace {

namespace fs = std::filesystem;

// Milliseconds are cut, not rounded: 1.0166 s gives 001.016. Space and slash in a scene's name
// become underscores, so the name stays one path component. The table's times rise, and the zero
// padding is what makes plain string order follow them: unpadded, "t59" would sort after "t3600".
TEST(SnapshotNamesTest, NamesSortInTimeOrder) {
  const struct {
    double seconds;
    const char* scene;
    const char* want;
  } kCases[] = {{0, "", "t000000.000.png"},
                {1.0166, "", "t000001.016.png"},
                {59.999, "Mine", "t000059.999-Mine.png"},
                {3600, "Boss Mode/2", "t003600.000-Boss_Mode_2.png"},
                {123456.5, "", "t123456.500.png"}};
  std::vector<std::string> names;
  for (const auto& c : kCases) {
    const std::string name = Snapshots::FileName(SecondsToTicks(c.seconds), c.scene);
    EXPECT_EQ(name, c.want);
    names.push_back(name);
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

class SnapshotsTest : public PresentTest {
 protected:
  // The folder is only named here, not made; each test calls PrepareFolder itself.
  SnapshotsTest() : folder_(world_.dataFolder() / "shots") {}
  // A missing folder counts as empty. Sorting is needed because directory_iterator gives no fixed
  // order.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    if (fs::exists(folder_))
      for (const auto& e : fs::directory_iterator(folder_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path folder_;
};

TEST_F(SnapshotsTest, EveryPeriodOfTheUnscaledClockAlsoWhenPaused) {
  ASSERT_TRUE(Snapshots::PrepareFolder(folder_, nullptr));
  Snapshots shots(world_.world(), {folder_, 0.5, 0.5, {}, {}});
  world_->SetTimeScale(0);  // paused: the unscaled clock still runs
  // 75 frames run past 1.0 s but stay short of 1.5 s, so two files are due; none is written for
  // time zero.
  for (int frame = 0; frame < 75; ++frame) {
    world_.Step();
    ASSERT_TRUE(shots.AfterStep(nullptr));
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"t000000.500.png", "t000001.000.png"}));
  std::string error;
  const auto picture = Picture::ReadPng(folder_ / "t000001.000.png", &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), kWidth / 2);
  EXPECT_EQ(picture->height(), kHeight / 2);
}

TEST_F(SnapshotsTest, OneFrameAfterEachStepInWhichASceneLoaded) {
  world_->RegisterScene("Town", [](World& w, Scene&) { w.CreateObject("Town"); });
  // With a period of 3600 s no periodic picture falls due here, so the one file must come from the
  // scene load.
  Snapshots shots(world_.world(), {folder_, 3600, 1, {}, {}});
  ASSERT_TRUE(Snapshots::PrepareFolder(folder_, nullptr));
  ASSERT_TRUE(world_.LoadScene("Town"));
  ASSERT_TRUE(shots.AfterStep(nullptr));
  const auto files = Files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(files[0].find("-Town.png"), std::string::npos) << files[0];
  world_.Step();
  ASSERT_TRUE(shots.AfterStep(nullptr));
  EXPECT_EQ(Files().size(), 1u) << "nothing more until the next load or period";
}

TEST_F(SnapshotsTest, AFolderThatCannotBeMadeOrWrittenIsRefused) {
  const fs::path file = world_.dataFolder() / "a-file";
  std::ofstream(file) << "x";
  std::string error;
  // A path below a regular file cannot become a directory.
  EXPECT_FALSE(Snapshots::PrepareFolder(file / "shots", &error));
  EXPECT_NE(error.find("snapshot folder"), std::string::npos) << error;
  EXPECT_FALSE(Snapshots::PrepareFolder(file, &error)) << "a file is no folder";
  EXPECT_TRUE(Snapshots::PrepareFolder(folder_ / "deeper", &error)) << error;
  EXPECT_TRUE(fs::is_directory(folder_ / "deeper"));
  EXPECT_TRUE(fs::is_empty(folder_ / "deeper")) << "the probe file is gone";
}

}  // namespace
}  // namespace eng::presenttest
