// One frame step of the normal mine in full play: a new player's squad walking, firing and mining
// after a warm-up game minute, with the HUD, damage numbers and effects of the real scenes. Counters:
// objects alive, heap allocations per frame, and the frames' median.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/FrameMeasure.h"
#include "bench/GameRun.h"
#include "bench/Scratch.h"

namespace {

void BM_MineFrame(benchmark::State& state) {
  const auto folder = bench::ScratchPath("mine-frame");
  {
    bench::GameRun run(folder);
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      return;
    }
    run.Play(bench::GameRun::kFramesPerMinute);  // the warm-up minute
    bench::MeasureFrames(state, run.world(), bench::GameRun::kFrame);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
