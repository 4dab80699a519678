/*
 * Builds a world around a data folder and checks it at teardown. A folder made here is removed at
 * the end, while one passed in through the options stays, so a second world can start on the data
 * of the first. The run helpers move the world on only by stepping whole frames.
 */
#include "engine/testing/TestWorld.h"

#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {
// In a test binary a refused press fails the running test.
const bool kUiFailuresFailTests = [] {
  UiDriver::SetFailureHandler([](const std::string& text) { ADD_FAILURE() << text; });
  return true;
}();

// The process id keeps test binaries running side by side apart, and the counter separates worlds
// within one process. Other characters than letters, digits, '-' and '_' are replaced, so a
// parameterised test name with a '/' still gives a single folder.
std::filesystem::path MakeTempFolder() {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "delvarin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  if (info) name += std::string("-") + info->name();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  auto path = std::filesystem::temp_directory_path() / name;
  std::error_code ec;
  // An earlier run that crashed may have left a folder of this name, once the system reuses the
  // process id.
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path, ec);
  return path;
}
}  // namespace

World::Options TestWorld::OptionsOn(const std::filesystem::path& data_folder, uint64_t seed) {
  World::Options o;
  o.seed = seed;
  o.dataFolder = data_folder;
  return o;
}

UiDriver::UiDriver(TestWorld& world) : UiDriver(world.world()) {}

TestWorld::TestWorld() : TestWorld(World::Options{kSeed, {}, 0.02, 2}) {}

TestWorld::TestWorld(World::Options options) {
  if (options.dataFolder.empty()) {
    data_folder_ = MakeTempFolder();
    owns_folder_ = true;
    options.dataFolder = data_folder_;
  } else {
    data_folder_ = options.dataFolder;
  }
  // Taken before the world exists, so objects of another world still alive are not counted against
  // this one.
  live_before_ = Object::LiveInstances();
  world_ = std::make_unique<World>(std::move(options));
}

TestWorld::~TestWorld() {
  // Read before the reset because the count belongs to the world; the leak check has to come after
  // it.
  const int contained = world_->ContainedExceptionCount();
  world_.reset();
  EXPECT_EQ(contained, expected_exceptions_) << "unexpected contained exceptions; log:\n" << [&] {
    std::string all;
    for (const auto& r : log_.Records()) all += std::string(LogLevelName(r.level)) + ": " + r.text + "\n";
    return all;
  }();
  EXPECT_EQ(Object::LiveInstances(), live_before_) << "objects of the world were not freed";
  if (owns_folder_) {
    std::error_code ec;
    std::filesystem::remove_all(data_folder_, ec);
  }
}

void TestWorld::RunFor(double seconds, double frame) {
  const int64_t target = world_->Clock().UnscaledTicks() + SecondsToTicks(seconds);
  while (world_->Clock().UnscaledTicks() < target) world_->Step(frame);
}

bool TestWorld::RunUntil(const std::function<bool()>& predicate, int max_frames, double frame) {
  for (int i = 0; i < max_frames; ++i) {
    if (predicate()) return true;
    world_->Step(frame);
  }
  // Checked once more, so a predicate that turns true in the last frame counts.
  return predicate();
}

bool TestWorld::LoadScene(const std::string& name, LoadSceneMode mode, int max_frames) {
  auto op = world_->LoadSceneAsync(name, mode);
  if (!op) return false;
  return RunUntil([&] { return op->isDone(); }, max_frames);
}

}  // namespace eng
