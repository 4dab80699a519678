// Drawing frames: the normal mine in full play drawn at full size and at half size, one full-size
// PNG write, and a screen of 400 translucent rectangles and 80 Korean texts drawn with kept layouts
// and with every layout made anew.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameRun.h"
#include "bench/Scratch.h"
#include "engine/core/Random.h"
#include "engine/present/Painter.h"
#include "engine/present/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The mine after a warm-up game minute, kept for every benchmark of this program.
bench::GameRun& Mine() {
  static bench::GameRun* run = [] {
    auto* r = new bench::GameRun(bench::ScratchPath("present"));
    if (r->BootToMine()) r->Play(bench::GameRun::kFramesPerMinute);
    return r;
  }();
  return *run;
}

void BM_MineFrameDrawn(benchmark::State& state) {
  bench::GameRun& run = Mine();
  if (!run.InMine()) {
    state.SkipWithError("the mine was never reached");
    return;
  }
  const double scale = static_cast<double>(state.range(0)) / 100.0;
  eng::Painter painter;
  const eng::PictureExtent size = eng::Painter::PictureSize(run.world(), scale);
  eng::Picture picture(size.width, size.height);
  for (auto _ : state) painter.Draw(run.world(), picture, scale);
  state.counters["width"] = size.width;
  state.counters["height"] = size.height;
}
BENCHMARK(BM_MineFrameDrawn)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_FullSizePngWrite(benchmark::State& state) {
  bench::GameRun& run = Mine();
  eng::Painter painter;
  const eng::Picture picture = painter.Draw(run.world(), 1.0);
  const auto file = bench::ScratchPath("frame.png");
  for (auto _ : state) {
    std::string error;
    if (!picture.WritePng(file, &error)) state.SkipWithError(error.c_str());
  }
  std::error_code ec;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, ec));
  std::filesystem::remove(file);
}
BENCHMARK(BM_FullSizePngWrite)->Unit(benchmark::kMillisecond);

// 400 translucent rectangles and 80 Korean texts on a full-size screen; with a true argument each
// frame changes every text, so each layout is made anew.
void BM_RectsAndTexts(benchmark::State& state) {
  const bool relaid = state.range(0) != 0;
  eng::World world;
  eng::SceneObject& root = world.CreateObject("Canvas");
  root.AddComponent<eng::Canvas>();
  eng::Random random(7);
  auto box = [&](const std::string& name, float w, float h) -> eng::SceneObject& {
    eng::SceneObject& o = world.CreateObject(name, &root);
    auto& rt = o.AddComponent<eng::RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({random.Range(0.0f, 1080 - w), random.Range(0.0f, 1920 - h)});
    return o;
  };
  for (int i = 0; i < 400; ++i)
    box("Rect", random.Range(40.0f, 300.0f), random.Range(40.0f, 300.0f))
        .AddComponent<eng::Image>()
        .SetColor({random.Value(), random.Value(), random.Value(), 0.5f});
  std::vector<eng::Text*> texts;
  for (int i = 0; i < 80; ++i) {
    auto& t = box("Text", 300, 60).AddComponent<eng::Text>();
    t.SetFontSize(28);
    t.SetText("광산 " + std::to_string(i) + "층 - 용병");
    texts.push_back(&t);
  }
  world.Step(1.0 / 60);
  eng::Painter painter;
  eng::Picture picture(1080, 1920);
  int64_t frame = 0;
  for (auto _ : state) {
    if (relaid)
      for (eng::Text* t : texts) t->SetText("최고기록 " + std::to_string(frame) + "m");
    painter.Draw(world, picture, 1.0);
    ++frame;
  }
  state.counters["layouts/frame"] =
      static_cast<double>(painter.LayoutsMade()) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_RectsAndTexts)->ArgName("relaid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
