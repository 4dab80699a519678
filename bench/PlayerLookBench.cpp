// What one look of the scripted player costs in the mine after a warm-up game minute, at the quest
// panel it presses most: the yes/no press check on a kept element, the same check with its reason from
// a path, and the full raycast the input system makes for each press and release.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GuideFollower.h"
#include "bench/GameRun.h"
#include "bench/Scratch.h"
#include "engine/input/InputSystem.h"

namespace {

enum class Look { Pressable, WhyFromPath, RaycastAll };

void BM_PlayerLook(benchmark::State& state, Look look) {
  const auto folder = bench::ScratchPath("player-look-" + std::to_string(static_cast<int>(look)));
  {
    bench::GameRun run(folder);
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      return;
    }
    run.Play(bench::GameRun::kFramesPerMinute);
    eng::UiDriver ui(run.world());
    eng::SceneObject* panel = ui.Find(app::GuideFollower::kQuestPanel);
    if (!panel) {
      state.SkipWithError("no quest panel");
      return;
    }
    const eng::Vector2 middle = ui.CenterOf(*panel);
    for (auto _ : state) {
      switch (look) {
        case Look::Pressable:
          benchmark::DoNotOptimize(ui.IsPressable(*panel));
          break;
        case Look::WhyFromPath:
          benchmark::DoNotOptimize(ui.WhyNotPressable(app::GuideFollower::kQuestPanel));
          break;
        case Look::RaycastAll:
          benchmark::DoNotOptimize(ui.input().RaycastAll(middle));
          break;
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_PlayerLook, pressable, Look::Pressable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerLook, why_from_path, Look::WhyFromPath)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerLook, raycast_all, Look::RaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
