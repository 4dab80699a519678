// One frame step of each mode in full play: the normal mine after its warm-up game minute, and each
// side mode entered from the contents screen by the app's scripted player after that minute (the
// tour plays the modes before it first), measured once its start countdown is over and a few game
// seconds have passed. The timed modes end by themselves, so each is measured over a fixed window of
// frames that ends before its clock can run out; the counter "ended" is 1 when the run ended inside it
// anyway. The guide quests are off (every feature open), as in the app's tour.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FrameMeasure.h"
#include "bench/GameRun.h"
#include "bench/Scratch.h"
#include "game/content/Content.h"
#include "game/content/ModeScreensContent.h"
#include "game/mine/modes/ModeRunController.h"

namespace {

using bench::GameRun;

struct Mode {
  const char* scene;
  // Game seconds played in the run before the window, and the window's frames.
  int warmupSeconds;
  int frames;
};

void MeasureMode(benchmark::State& state, const Mode& mode) {
  const auto folder = bench::ScratchPath("mode-" + std::string(mode.scene));
  {
    GameRun run(folder, 1, true);
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      return;
    }
    if (mode.scene == std::string(game::content::kMineScene)) {
      run.Play(GameRun::kFramesPerMinute);
    } else if (!run.PlayIntoSideMode(mode.scene)) {
      state.SkipWithError("the side mode was never entered");
      return;
    }
    run.Play(mode.warmupSeconds * 60);
    eng::World& world = run.world();
    bench::MeasureFrames(state, world, GameRun::kFrame);
    const auto* controller = world.FindObjectOfType<game::ModeRunController>();
    const bool ended = world.ActiveSceneName() != mode.scene || (controller && controller->IsEnded());
    state.counters["ended"] = ended ? 1 : 0;
  }
  std::filesystem::remove_all(folder);
}

// The golden temple runs 60 s, the boss 30 s; the block's level 1 falls to a new squad in about 13 s;
// the infinite mine goes on while kills feed its clock.
constexpr Mode kNormalMine{game::content::kMineScene, 0, 1800};
constexpr Mode kInfiniteMine{game::content::kInfiniteMineScene, 5, 1800};
constexpr Mode kGoldenTemple{game::content::kGoldenTempleScene, 5, 2400};
constexpr Mode kBlock{game::content::kBlockScene, 1, 420};
constexpr Mode kBoss{game::content::kBossScene, 3, 1200};

void BM_ModeFrame_NormalMine(benchmark::State& state) { MeasureMode(state, kNormalMine); }
void BM_ModeFrame_InfiniteMine(benchmark::State& state) { MeasureMode(state, kInfiniteMine); }
void BM_ModeFrame_GoldenTemple(benchmark::State& state) { MeasureMode(state, kGoldenTemple); }
void BM_ModeFrame_Block(benchmark::State& state) { MeasureMode(state, kBlock); }
void BM_ModeFrame_Boss(benchmark::State& state) { MeasureMode(state, kBoss); }
BENCHMARK(BM_ModeFrame_NormalMine)->Unit(benchmark::kMicrosecond)->Iterations(kNormalMine.frames);
BENCHMARK(BM_ModeFrame_InfiniteMine)->Unit(benchmark::kMicrosecond)->Iterations(kInfiniteMine.frames);
BENCHMARK(BM_ModeFrame_GoldenTemple)->Unit(benchmark::kMicrosecond)->Iterations(kGoldenTemple.frames);
BENCHMARK(BM_ModeFrame_Block)->Unit(benchmark::kMicrosecond)->Iterations(kBlock.frames);
BENCHMARK(BM_ModeFrame_Boss)->Unit(benchmark::kMicrosecond)->Iterations(kBoss.frames);

}  // namespace

BENCHMARK_MAIN();
