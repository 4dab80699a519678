// A record's userData applied to the whole game: every owner the running game registers reads its
// texts. The input is one "key<TAB>text" pair per line (a line without a tab is a key alone, so odd
// counts, non-numeric and repeated keys all occur). Whatever it holds, the game takes it or falls back
// to defaults: the record applies, the next capture gives a record the writers accept, and applying
// that capture gives the same capture again (the owners' texts are a fixed point once read).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/GameRun.h"
#include "game/core/JSaveFile.h"
#include "game/data/save/SaveFileForms.h"
#include "game/managers/SaveManager.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

struct QuietLog : eng::LogSink {
  QuietLog() { eng::Log::AddSink(this); }
  void Write(const eng::LogRecord&) override {}
};

bench::GameRun& Game() {
  static QuietLog* quiet = new QuietLog();
  static bench::GameRun* run = [] {
    auto* game = new bench::GameRun(std::filesystem::temp_directory_path() / "delvarin-fuzz-registry");
    FUZZ_CHECK(game->BootToMine());
    return game;
  }();
  (void)quiet;
  return *run;
}

std::shared_ptr<game::JSaveFile> RecordOf(std::string_view text) {
  auto record = std::make_shared<game::JSaveFile>();
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    const size_t tab = line.find('\t');
    record->userData.emplace_back(line.substr(0, tab));
    if (tab != std::string_view::npos) record->userData.emplace_back(line.substr(tab + 1));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return record;
}

std::shared_ptr<game::JSaveFile> Capture() {
  game::SaveFileRegistry& registry = game::SaveManager::Instance().registry;
  registry.CaptureSaveFile();
  std::shared_ptr<game::JSaveFile> captured = registry.GetSaveFile();
  FUZZ_CHECK(captured != nullptr);
  FUZZ_CHECK(game::CheckSaveFileShape(*captured).empty());
  FUZZ_CHECK(game::SaveFileBinary::Write(*captured).has_value());
  return std::make_shared<game::JSaveFile>(*captured);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bench::GameRun& run = Game();
  run.world().MakeCurrent();
  game::SaveFileRegistry& registry = game::SaveManager::Instance().registry;

  // Records only come from the readers, which refuse what is over the caps or not UTF-8.
  const std::shared_ptr<game::JSaveFile> record =
      RecordOf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!game::CheckSaveFileShape(*record).empty()) return 0;
  registry.ApplySaveFile(record);
  FUZZ_CHECK(!registry.IsRecordRefused());
  const std::shared_ptr<game::JSaveFile> first = Capture();

  registry.ApplySaveFile(first);
  const std::shared_ptr<game::JSaveFile> second = Capture();
  FUZZ_CHECK(first->userData == second->userData);
  return 0;
}
