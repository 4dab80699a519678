#pragma once
// Command line of the delvarin executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  double minutes = 10.0;  // game minutes to play
  bool minutesGiven = false;
  std::string dataFolder = "./delvarin-data";
  uint64_t seed = 1;
  std::string serverHost = "127.0.0.1";
  int serverPort = 27000;
  bool online = false;  // --server given: connect and keep the save on the server
  bool realtime = false;
  bool sideModes = false;  // the scripted player also plays each side mode once
  bool help = false;
  // Frames drawn into PNG files: the folder (empty: none), the period in seconds of the world's
  // unscaled clock, and the drawing scale.
  std::string snapshotFolder;
  double snapshotEvery = 1.0;
  double snapshotScale = 1.0;
  std::string imagesFolder;  // sprite pictures; empty: placeholders
  bool window = false;       // a desktop window, in real time
  // The screen tour's pictures, one a screen, with an index page (empty: no tour).
  std::string galleryFolder;
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // set when options is empty
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
