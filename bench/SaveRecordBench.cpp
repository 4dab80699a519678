// Writing and reading a full save record: the JSON form (cloud and server) and the local binary form;
// a synthetic record, the whole registry of a player who has played an hour of the real game, and that
// of a player who has also played every side mode.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/GameRun.h"
#include "bench/Scratch.h"
#include "game/core/JSaveFile.h"
#include "game/data/save/SaveFileForms.h"
#include "game/managers/SaveManager.h"

namespace {

game::JSaveFile FullRecord() {
  game::JSaveFile f;
  f.playTime = 123456;
  f.version = 4;
  f.saveTime = "2024-03-05-07-08-09";
  f.resetTime = "2024-03-06-04-00-00";
  f.clientID = "g-user";
  f.deviceID = "0123456789abcdef0123456789abcdef";
  for (int key = 0; key < 600; ++key) {
    f.userData.push_back(std::to_string(key));
    f.userData.push_back("{1_10000_3120,2_4200_800,광부_" + std::to_string(key) + "}");
  }
  return f;
}

void BM_SaveRecordJson(benchmark::State& state) {
  const game::JSaveFile record = FullRecord();
  for (auto _ : state) {
    const std::string text = game::SaveFileJson::Write(record);
    auto back = game::SaveFileJson::Read(text);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_SaveRecordJson);

void BM_SaveRecordBinary(benchmark::State& state) {
  const game::JSaveFile record = FullRecord();
  for (auto _ : state) {
    const std::optional<std::string> bytes = game::SaveFileBinary::Write(record);
    auto back = game::SaveFileBinary::Read(*bytes);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_SaveRecordBinary);

// A new player's game after an hour in the mine (DELVARIN_BENCH_MINUTES game minutes when set), made
// once and kept for every benchmark below.
bench::GameRun& HourPlayed() {
  static std::unique_ptr<bench::GameRun> run = [] {
    const char* minutes_text = std::getenv("DELVARIN_BENCH_MINUTES");
    const int minutes = minutes_text ? std::atoi(minutes_text) : 60;
    auto r =
        std::make_unique<bench::GameRun>(bench::ScratchPath("save-hour"));
    if (r->BootToMine()) r->Play(minutes * bench::GameRun::kFramesPerMinute);
    return r;
  }();
  return *run;
}

// A new player's game that toured every side mode from the contents screen after its first minute in
// the mine (guide quests off, every feature open), then played on to the hour (DELVARIN_BENCH_MINUTES).
bench::GameRun& EveryModePlayed() {
  static std::unique_ptr<bench::GameRun> run = [] {
    const char* minutes_text = std::getenv("DELVARIN_BENCH_MINUTES");
    const int minutes = minutes_text ? std::atoi(minutes_text) : 60;
    auto r = std::make_unique<bench::GameRun>(
        bench::ScratchPath("save-every-mode"), 1, true);
    if (r->BootToMine()) {
      r->player().PlaySideModes(true);
      const int frames = minutes * bench::GameRun::kFramesPerMinute;
      int played = 0;
      for (; played < frames && !r->player().sideModesDone(); ++played) r->Frame();
      r->Play(frames - played);
    }
    return r;
  }();
  return *run;
}

// Save: every owner writes its texts into the registry's record, which is then encoded. Load: the bytes
// are decoded and the record applied, every owner reading its texts back. The data folder's atomic file
// write is left out: it measures the disk, not the game.
template <class Form>
void SaveRegistry(benchmark::State& state, bench::GameRun& run) {
  run.world().MakeCurrent();
  game::SaveFileRegistry& registry = game::SaveManager::Instance().registry;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::shared_ptr<game::JSaveFile> record = registry.GetSaveFile();
    if (!record) {
      state.SkipWithError("no record to save");
      break;
    }
    const auto written = Form::Write(*record);
    bytes = written ? written->size() : 0;
    benchmark::DoNotOptimize(written);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["keys"] = static_cast<double>(registry.texts().size());
}

template <class Form>
void LoadRegistry(benchmark::State& state, bench::GameRun& run) {
  run.world().MakeCurrent();
  game::SaveFileRegistry& registry = game::SaveManager::Instance().registry;
  const std::shared_ptr<game::JSaveFile> record = registry.GetSaveFile();
  if (!record) {
    state.SkipWithError("no record to load");
    return;
  }
  const auto written = Form::Write(*record);
  const std::string bytes = written.value_or(std::string());
  for (auto _ : state) {
    game::SaveFileReadResult read = Form::Read(bytes);
    if (!read.ok()) {
      state.SkipWithError(read.error.c_str());
      break;
    }
    registry.ApplySaveFile(std::make_shared<game::JSaveFile>(std::move(*read.file)));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The binary writer gives an optional text, the JSON writer a text: one shape for the templates above.
struct BinaryForm {
  static std::optional<std::string> Write(const game::JSaveFile& f) { return game::SaveFileBinary::Write(f); }
  static game::SaveFileReadResult Read(std::string_view b) { return game::SaveFileBinary::Read(b); }
};
struct JsonForm {
  static std::optional<std::string> Write(const game::JSaveFile& f) { return game::SaveFileJson::Write(f); }
  static game::SaveFileReadResult Read(std::string_view b) { return game::SaveFileJson::Read(b); }
};

void BM_SaveHourPlayedBinary(benchmark::State& state) { SaveRegistry<BinaryForm>(state, HourPlayed()); }
void BM_LoadHourPlayedBinary(benchmark::State& state) { LoadRegistry<BinaryForm>(state, HourPlayed()); }
void BM_SaveHourPlayedJson(benchmark::State& state) { SaveRegistry<JsonForm>(state, HourPlayed()); }
void BM_LoadHourPlayedJson(benchmark::State& state) { LoadRegistry<JsonForm>(state, HourPlayed()); }
BENCHMARK(BM_SaveHourPlayedBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHourPlayedBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHourPlayedJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHourPlayedJson)->Unit(benchmark::kMicrosecond);

void BM_SaveEveryModeBinary(benchmark::State& state) { SaveRegistry<BinaryForm>(state, EveryModePlayed()); }
void BM_LoadEveryModeBinary(benchmark::State& state) { LoadRegistry<BinaryForm>(state, EveryModePlayed()); }
void BM_SaveEveryModeJson(benchmark::State& state) { SaveRegistry<JsonForm>(state, EveryModePlayed()); }
void BM_LoadEveryModeJson(benchmark::State& state) { LoadRegistry<JsonForm>(state, EveryModePlayed()); }
BENCHMARK(BM_SaveEveryModeBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadEveryModeBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveEveryModeJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadEveryModeJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
