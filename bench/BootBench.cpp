// The main job headless: boot through the set-up scenes to the login scene, then a game minute.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "game/data/items/GameConfig.h"

namespace {

void BM_BootAndPlayAMinute(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "delvarin-bench-boot";
  for (auto _ : state) {
    eng::World::Options options;
    options.seed = 1;
    options.dataFolder = folder;
    eng::World world(options);
    game::content::RegisterContent(world);
    game::BuildSettings::Get().offlineMode = true;
    world.LoadSceneAsync(game::content::kBootScene);
    for (int frame = 0; frame < 3600; ++frame) world.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(game::GameConfig::Get().bootFinished);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootAndPlayAMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
