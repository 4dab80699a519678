// Cost of destroying many objects in one frame: N objects, each with a component, are created, all
// destroyed, and the next frame's end frees them. Roots of the scene, children of one parent, or
// roots whose component hosts a waiting task.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace {

class Marker : public eng::Component {
  ENG_COMPONENT(Marker)
};

eng::Task<> Idle() {
  auto never = [] { return false; };
  co_await eng::WaitUntil(never);
}

void CreateAndDestroy(benchmark::State& state, bool under_one_parent, bool with_task) {
  eng::World world;
  eng::SceneObject* parent = under_one_parent ? &world.CreateObject("parent") : nullptr;
  std::vector<eng::SceneObject*> objects;
  objects.reserve(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    objects.clear();
    for (int64_t i = 0; i < state.range(0); ++i) {
      eng::SceneObject& o = world.CreateObject("o", parent);
      Marker& m = o.AddComponent<Marker>();
      if (with_task) world.Tasks().Start(&m, Idle());
      objects.push_back(&o);
    }
    for (eng::SceneObject* o : objects) world.Destroy(o);
    world.Step(1.0 / 60);
  }
  if (world.LiveObjectCount() > (parent ? 2u : 0u)) state.SkipWithError("objects left alive");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DestroyRoots(benchmark::State& state) { CreateAndDestroy(state, false, false); }
void BM_DestroyChildren(benchmark::State& state) { CreateAndDestroy(state, true, false); }
void BM_DestroyTaskHosts(benchmark::State& state) { CreateAndDestroy(state, false, true); }
BENCHMARK(BM_DestroyRoots)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyChildren)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyTaskHosts)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
