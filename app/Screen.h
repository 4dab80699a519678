#pragma once
// The run's screen: PNG snapshots and the window. Its code and the drawing libraries live in a module
// beside the executable, loaded only when a run asks for a screen, so a run that draws nothing loads
// none of them.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class World;
}

namespace app {

struct ScreenConfig {
  std::string snapshotFolder;  // empty: no snapshots
  double snapshotEvery = 1.0;
  double snapshotScale = 1.0;
  std::string imagesFolder;
  bool window = false;
  std::string galleryFolder;  // empty: no gallery pictures (they are drawn at snapshotScale)
};

class Screen {
 public:
  virtual ~Screen() = default;
  // Starts drawing the world (its snapshot schedule begins).
  virtual void Attach(eng::World& world) = 0;
  // Before a step: the window's events go to the world's input; false once the window was closed.
  virtual bool BeforeStep(eng::World& world) = 0;
  // After a step: the due snapshots, and the window's frame unless the run is behind; false and the
  // reason when a snapshot could not be written.
  virtual bool AfterStep(eng::World& world, bool behind, std::string* error) = 0;
  virtual int64_t SnapshotsWritten() const = 0;
  // The frame drawn now as <gallery folder>/<name>.png; false and the reason when it was not written.
  virtual bool WritePicture(eng::World& world, const std::string& name, std::string* error) = 0;
};

// The module's entry point.
using OpenScreenFunction = Screen* (*)(const ScreenConfig& config, std::string* error);
inline constexpr const char* kOpenScreenSymbol = "delvarin_open_screen";
inline constexpr const char* kScreenModule = "libdelvarin_screen.so";

// Loads the module beside the executable and opens what the config asks for (the snapshot folder is
// made and checked, the window opened); null and the reason on failure.
std::unique_ptr<Screen> OpenScreen(const ScreenConfig& config, std::string* error);

}  // namespace app
