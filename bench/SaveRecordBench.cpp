// Writing and reading a full save record: the JSON form (cloud and server) and the local binary form.
#include <benchmark/benchmark.h>

#include "game/core/JSaveFile.h"
#include "game/data/save/SaveFileForms.h"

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

}  // namespace

BENCHMARK_MAIN();
