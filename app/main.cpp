// delvarin: runs the game headless from the command line.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace {

// Engine log records go to spdlog.
class SpdlogSink : public eng::LogSink {
 public:
  SpdlogSink() : logger_(spdlog::stderr_color_mt("delvarin")) { logger_->set_pattern("[%H:%M:%S.%e] [%l] %v"); }
  void Write(const eng::LogRecord& r) override {
    switch (r.level) {
      case eng::LogLevel::Info: logger_->info(r.text); break;
      case eng::LogLevel::Warning: logger_->warn(r.text); break;
      case eng::LogLevel::Error: logger_->error(r.text); break;
    }
  }

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseArguments(args);
  if (!parsed.options) {
    std::cerr << "delvarin: " << parsed.error << "\n\n" << app::UsageText();
    return 2;
  }
  const app::AppOptions& opt = *parsed.options;
  if (opt.help) {
    std::cout << app::UsageText();
    return 0;
  }

  SpdlogSink sink;
  eng::Log::AddSink(&sink);

  eng::World::Options world_options;
  world_options.seed = opt.seed;
  world_options.dataFolder = opt.dataFolder;
  int exit_code = 0;
  {
    eng::World world(world_options);
    if (opt.realtime) {
      world.DeviceClock().UseSystemClock();
    } else {
      world.DeviceClock().FollowWorld(eng::DateTime(2024, 1, 1, 9, 0, 0));
    }
    const auto started = std::chrono::steady_clock::now();
    const int64_t frames_wanted = static_cast<int64_t>(opt.minutes * 60.0 / kFrame + 0.5);
    int64_t frames = 0;
    auto next = std::chrono::steady_clock::now();
    while (frames < frames_wanted && !world.QuitRequested()) {
      if (opt.realtime) {
        // The only wall-clock reads of the game: pacing the real-time mode.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
      }
      world.Step(kFrame);
      ++frames;
      if (frames % 3600 == 0) eng::Log::Info(eng::Format("game minute {0}", frames / 3600));
    }
    world.SendApplicationQuit();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << eng::Format("ran {0} frames ({1:0.##} game minutes) in {2} ms; {3} objects alive\n", frames,
                             frames * kFrame / 60.0, static_cast<int64_t>(elapsed.count()),
                             static_cast<int64_t>(world.LiveObjectCount()));
  }
  eng::Log::RemoveSink(&sink);
  return exit_code;
}
