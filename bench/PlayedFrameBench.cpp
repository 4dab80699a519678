// Frames of the guided hour as the app plays them, at a game minute of the run: after the boot and that
// many minutes of the scripted player following the guide quests, each frame is the world's step and
// the player's look after it, timed apart. The steady mine frame of MineFrameBench has no player; here
// the squad has grown, the quests open their screens, and the player's presses reach the input system
// in the next step. Counters: the step's and the look's mean and the frames' median and 90th percentile
// (µs), heap allocations per frame, and the objects alive at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FrameMeasure.h"
#include "bench/GameRun.h"
#include "bench/Scratch.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_PlayedFrame(benchmark::State& state) {
  const int64_t minute = state.range(0);
  const auto folder =
      bench::ScratchPath("played-frame-" + std::to_string(minute));
  {
    bench::GameRun run(folder);
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      return;
    }
    run.Play(static_cast<int>(minute * bench::GameRun::kFramesPerMinute));
    eng::World& world = run.world();
    const auto ignore = [](const std::string&) {};
    std::vector<double> frames;
    frames.reserve(1 << 16);
    double step_total = 0;
    double look_total = 0;
    const int64_t allocations_before = bench::g_allocations.load();
    for (auto _ : state) {
      const auto started = Clock::now();
      world.Step(bench::GameRun::kFrame);
      const auto stepped = Clock::now();
      world.MakeCurrent();
      run.player().Poll(world, ignore);
      const auto looked = Clock::now();
      step_total += Micros(stepped - started);
      look_total += Micros(looked - stepped);
      if (frames.size() < frames.capacity()) frames.push_back(Micros(looked - started));
    }
    const double count = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["step_us"] = step_total / count;
    state.counters["look_us"] = look_total / count;
    state.counters["allocs/frame"] = static_cast<double>(bench::g_allocations.load() - allocations_before) / count;
    state.counters["objects"] = static_cast<double>(world.LiveObjectCount());
    if (!frames.empty()) {
      std::sort(frames.begin(), frames.end());
      state.counters["median_us"] = frames[frames.size() / 2];
      state.counters["p90_us"] = frames[frames.size() * 9 / 10];
    }
  }
  std::filesystem::remove_all(folder);
}
// Early (the first quests and their screens), the middle of the hour, and its late steady digging.
BENCHMARK(BM_PlayedFrame)->Arg(1)->Arg(10)->Arg(40)->ArgName("minute")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
