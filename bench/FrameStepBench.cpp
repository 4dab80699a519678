// Cost of one frame step with N updating objects.
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"

namespace {

class Spinner : public eng::Component {
  ENG_COMPONENT(Spinner)

 public:
  // Scaled by the frame's time: a 1/60 step turns it by 90 / 60 = 1.5.
  void Update() override { transform().Rotate({0, 90.0f * world().Clock().deltaTime(), 0}); }
  void FixedUpdate() override { transform().Translate({0, 0, 0.01f}); }
};

void BM_FrameStep(benchmark::State& state) {
  eng::World world;
  for (int64_t i = 0; i < state.range(0); ++i) world.CreateObject("o").AddComponent<Spinner>();
  // Stepped once untimed, so first-frame work on the new objects stays out of the result.
  world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  // Counts object-steps, so the rates for 100 and 10000 objects compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
