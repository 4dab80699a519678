#pragma once
// TestWorld: a world for one test. A temporary data folder, a fixed seed, 1/60 s frames, a log
// capture. At teardown it fails the test when a contained exception was not expected, and checks
// that every object the world made was freed.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr uint64_t kSeed = 20261230;

  TestWorld();
  explicit TestWorld(World::Options options);
  // A second world on the data folder of another (a restart of the game).
  static World::Options OptionsOn(const std::filesystem::path& data_folder, uint64_t seed = kSeed);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  World& world() { return *world_; }
  World* operator->() { return world_.get(); }
  LogCapture& log() { return log_; }
  // A list of strings that outlives the world, for probes (they still record during teardown).
  std::vector<std::string>& journal() { return journal_; }
  const std::filesystem::path& dataFolder() const { return data_folder_; }

  SceneObject& Spawn(std::string name, SceneObject* parent = nullptr) {
    return world_->CreateObject(std::move(name), parent);
  }
  void Step(double seconds = kFrame) { world_->Step(seconds); }
  void RunFrames(int frames, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) world_->Step(seconds);
  }
  // Steps whole frames until at least the given seconds of real time have passed.
  void RunFor(double seconds, double frame = kFrame);
  // Steps until the predicate holds (checked before each frame); false when it never did.
  bool RunUntil(const std::function<bool()>& predicate, int max_frames = 10000, double frame = kFrame);
  // Requests the scene and steps until it is active; false on an unknown name or a timeout.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single, int max_frames = 600);

  // Contained exceptions the test provokes on purpose.
  void ExpectContainedExceptions(int count) { expected_exceptions_ = count; }

 private:
  std::filesystem::path data_folder_;
  bool owns_folder_ = false;
  LogCapture log_;
  std::vector<std::string> journal_;
  int64_t live_before_ = 0;
  std::unique_ptr<World> world_;
  int expected_exceptions_ = 0;
};

}  // namespace eng
