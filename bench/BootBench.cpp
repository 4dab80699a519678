// The main job headless: boot through the set-up scenes and the login into the mine, and a game minute.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/GameRun.h"
#include "bench/Scratch.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "game/data/core/GameConfig.h"

namespace {

// A new player on a fresh folder, from the world's creation to the end of the first mine frame.
void BM_BootToFirstMineFrame(benchmark::State& state) {
  const auto folder = bench::ScratchPath("boot-mine");
  int64_t frames = 0;
  for (auto _ : state) {
    bench::GameRun run(folder);
    const int64_t before = run.world().Clock().frameCount();
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      break;
    }
    frames = run.world().Clock().frameCount() - before;
    state.PauseTiming();  // the teardown is not part of the boot
    { bench::GameRun gone = std::move(run); }
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootToFirstMineFrame)->Unit(benchmark::kMillisecond);

void BM_BootAndPlayAMinute(benchmark::State& state) {
  const auto folder = bench::ScratchPath("boot");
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
