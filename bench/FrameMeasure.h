#pragma once
// Frame-step measuring for the game benchmarks: every heap allocation of the program counted (the
// global operator new replaced; include this header in one source of a benchmark program only), and a
// window of frame steps timed one by one, reported with its median and allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/scene/World.h"

namespace bench {

inline std::atomic<int64_t> g_allocations{0};

inline void* CountedAllocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::CountedAllocate(size); }
void* operator new[](std::size_t size) { return bench::CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

// One frame step per iteration, each timed alone. Counters: the median and 90th percentile of the
// frames (µs), heap allocations per frame, the share of frames that allocated at all, and the objects
// alive at the end.
inline void MeasureFrames(benchmark::State& state, eng::World& world, double frame_seconds) {
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(std::min<benchmark::IterationCount>(state.max_iterations, 1 << 20)));
  int64_t allocating_frames = 0;
  const int64_t allocations_before = g_allocations.load();
  for (auto _ : state) {
    const int64_t before = g_allocations.load(std::memory_order_relaxed);
    const auto started = std::chrono::steady_clock::now();
    world.Step(frame_seconds);
    const auto took = std::chrono::steady_clock::now() - started;
    if (g_allocations.load(std::memory_order_relaxed) != before) ++allocating_frames;
    if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(took).count());
  }
  const int64_t allocations = g_allocations.load() - allocations_before;
  const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["alloc_frames%"] = 100.0 * static_cast<double>(allocating_frames) / frames;
  state.counters["objects"] = static_cast<double>(world.LiveObjectCount());
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

}  // namespace bench
