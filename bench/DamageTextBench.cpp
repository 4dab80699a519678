// Cost of the floating damage numbers at the rate bullets hit: every frame shows N numbers, which rise,
// shrink and go back to the pool by themselves. After the warm-up frames the pool holds enough texts,
// so showing a number makes no scene object (checked).
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "game/combat/DamageTextPool.h"
#include "game/content/Content.h"

namespace {

void BM_ShowDamage(benchmark::State& state) {
  eng::World world;
  game::content::RegisterCombatTemplates(world);
  game::DamageTextPool& pool = game::DamageTextPool::Instance();
  const game::DamageData damage(nullptr, "Character 0", 123456, 1);
  auto frame = [&] {
    for (int64_t i = 0; i < state.range(0); ++i) pool.ShowDamage(damage, {0, 0, 0}, 1);
    world.Step(1.0 / 60);
  };
  // A number lives 0.45 s: 30 frames fill the pool.
  for (int i = 0; i < 40; ++i) frame();
  const size_t objects = world.LiveObjectCount();
  for (auto _ : state) frame();
  if (world.LiveObjectCount() != objects) state.SkipWithError("a shown number made objects");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShowDamage)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
