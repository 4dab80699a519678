// One frame step of the normal mine with the town screen shown, and with one of its sub-screens opened
// by its menu button (the shop, the mercenaries), after the warm-up game minute and the screen's
// opening slide. The squad plays on under the screen. The guide quests are off (every menu open).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FrameMeasure.h"
#include "bench/GameRun.h"
#include "bench/Scratch.h"

namespace {

using bench::GameRun;

constexpr const char* kMenuBar = "UI_Manager/UI_Town/MenuBar/";

// The menu button's name, or empty for the town screen alone; the panel it opens.
void MeasureScreen(benchmark::State& state, const std::string& menu, const std::string& panel) {
  const auto folder = bench::ScratchPath("screen-" + panel);
  {
    GameRun run(folder, 1, true);
    if (!run.BootToMine()) {
      state.SkipWithError("the mine was never reached");
      return;
    }
    run.Play(GameRun::kFramesPerMinute);
    if (!run.IsShown("UI_Manager/UI_Town")) {
      state.SkipWithError("the town screen is not shown");
      return;
    }
    if (!menu.empty()) {
      if (!run.Tap(kMenuBar + menu + "/ButtonOpen")) {
        state.SkipWithError("the menu button cannot be pressed");
        return;
      }
      run.Play(60);
      if (!run.IsShown("UI_Manager/UI_Town/PanelSub/" + panel)) {
        state.SkipWithError("the sub-screen did not open");
        return;
      }
    }
    run.Play(60);
    bench::MeasureFrames(state, run.world(), GameRun::kFrame);
  }
  std::filesystem::remove_all(folder);
}

void BM_ScreenFrame_Town(benchmark::State& state) { MeasureScreen(state, "", "town"); }
void BM_ScreenFrame_Shop(benchmark::State& state) { MeasureScreen(state, "Btn_Menu_Shop", "Panel_shop"); }
void BM_ScreenFrame_Mercenaries(benchmark::State& state) { MeasureScreen(state, "Btn_Menu_Unit", "Panel_unit"); }
BENCHMARK(BM_ScreenFrame_Town)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenFrame_Shop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenFrame_Mercenaries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
