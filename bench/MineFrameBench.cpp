// One frame step of the normal mine in full play: a new player's squad walking, firing and mining
// after a warm-up game minute, with the HUD, damage numbers and effects of the real scenes. Counters:
// objects alive and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "bench/GameRun.h"

namespace {

// Every heap allocation of the program, counted.
std::atomic<int64_t> g_allocations{0};

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_MineFrame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "delvarin-bench-mine-frame";
  {
    bench::GameRun run(folder);
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      return;
    }
    run.Play(bench::GameRun::kFramesPerMinute);  // the warm-up minute
    eng::World& world = run.world();
    const int64_t allocations_before = g_allocations.load();
    for (auto _ : state) world.Step(bench::GameRun::kFrame);
    const int64_t allocations = g_allocations.load() - allocations_before;
    state.counters["objects"] = static_cast<double>(world.LiveObjectCount());
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
