// What the readers of outside input cost at their limits: the game server's framing fed batches cut
// at random offsets and one large saved-record reply, and a save record at the writer's cap written
// and read in both forms. Peak memory of the process is reported as the counter `peak_rss_mb`.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSaveFile.h"
#include "game/core/JTimeManager.h"
#include "game/data/save/SaveFileForms.h"
#include "game/network/JServer.h"

namespace {

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The client's receive path in a world of its own (core UI, task and time managers).
struct ServerWorld {
  ServerWorld() {
    game::content::RegisterCoreTemplates(world.world());
    game::JCore_UI::Instance();
    world.Spawn("JCoroutineManager").AddComponent<game::JCoroutineManager>();
    world.Spawn("JTimeManager").AddComponent<game::JTimeManager>();
    server = game::JServer::Instance();
    world.log().Clear();
  }
  eng::TestWorld world;
  game::JServer* server = nullptr;
};

// 200 batches of 1,000 keep-alive records, cut into chunks of random length (1 to 4,096 bytes).
void BM_ServerFramingSplitBatches(benchmark::State& state) {
  ServerWorld fixture;
  std::string text;
  for (int batch = 0; batch < 200; ++batch) {
    for (int record = 0; record < 1000; ++record) text += "990*";
    text += "END";
  }
  eng::Random random(7);
  std::vector<size_t> cuts;
  for (size_t at = 0; at < text.size();) {
    const size_t length = 1 + static_cast<size_t>(random.Range(0, 4096));
    cuts.push_back(length);
    at += length;
  }
  for (auto _ : state) {
    game::JServer::ServerConnection& connection = *fixture.server->connection;
    connection.ClearReceived();
    size_t at = 0;
    for (size_t length : cuts) {
      connection.Receive(std::string_view(text).substr(at, length));
      at += length;
      if (at >= text.size()) break;
    }
    fixture.world.log().Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_ServerFramingSplitBatches)->Unit(benchmark::kMillisecond);

// One "310" reply of about 900 kB (a saved record's JSON), in 16 kB chunks.
void BM_ServerFramingLargeSaveReply(benchmark::State& state) {
  ServerWorld fixture;
  game::JSaveFile record;
  record.version = 4;
  for (int key = 0; record.userData.size() < 2 * 3000; ++key) {
    record.userData.push_back(std::to_string(key));
    record.userData.push_back(std::string(290, static_cast<char>('a' + key % 26)));
  }
  const std::string text = "310\t" + game::SaveFileJson::Write(record) + "*END";
  for (auto _ : state) {
    game::JServer::ServerConnection& connection = *fixture.server->connection;
    connection.ClearReceived();
    for (size_t at = 0; at < text.size(); at += 16384) connection.Receive(std::string_view(text).substr(at, 16384));
    fixture.world.log().Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["reply_kb"] = static_cast<double>(text.size()) / 1024.0;
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_ServerFramingLargeSaveReply)->Unit(benchmark::kMillisecond);

// A record as large as the writers take: texts at their plausible largest, entries filling the
// binary payload cap.
game::JSaveFile RecordAtCap() {
  game::JSaveFile f;
  f.playTime = 9'000'000;
  f.version = 4;
  f.saveTime = "2024-03-05-07-08-09";
  f.resetTime = "2024-03-06-04-00-00";
  f.clientID = std::string(64, 'c');
  f.deviceID = std::string(32, 'd');
  const std::string text = "{" + std::string(2000, '1') + "}";
  for (int key = 0;; ++key) {
    f.userData.push_back(std::to_string(key));
    f.userData.push_back(text + std::to_string(key));
    if (game::SaveFileBinary::WrittenSize(f) > game::SaveFileLimits::kMaxPayloadBytes - 4096) break;
  }
  return f;
}

void BM_SaveRecordAtCapBinary(benchmark::State& state) {
  const game::JSaveFile record = RecordAtCap();
  for (auto _ : state) {
    const std::optional<std::string> bytes = game::SaveFileBinary::Write(record);
    auto back = game::SaveFileBinary::Read(*bytes);
    benchmark::DoNotOptimize(back);
  }
  state.counters["entries"] = static_cast<double>(record.userData.size() / 2);
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_SaveRecordAtCapBinary)->Unit(benchmark::kMillisecond);

void BM_SaveRecordAtCapJson(benchmark::State& state) {
  const game::JSaveFile record = RecordAtCap();
  for (auto _ : state) {
    const std::string text = game::SaveFileJson::Write(record);
    auto back = game::SaveFileJson::Read(text);
    benchmark::DoNotOptimize(back);
  }
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_SaveRecordAtCapJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
