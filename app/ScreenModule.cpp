// The screen module: snapshots and the window over the painter.
#include <filesystem>
#include <memory>

#include "app/Screen.h"
#include "engine/present/Painter.h"
#include "engine/present/Picture.h"
#include "engine/present/Snapshots.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

namespace {

// The mine seen closer than the follow camera's view: the squad in the lower third, the cube rows it
// digs into above it. Drawing only; the camera itself is left as the game set it.
const eng::WorldView kMineView{12.0f, {0, 7.0f}};

// A part the config does not ask for stays a null pointer, and the methods test for it. Open must
// succeed before anything else is called; the snapshots wait for Attach because they need the
// world.
class ModuleScreen : public app::Screen {
 public:
  explicit ModuleScreen(app::ScreenConfig config) : config_(std::move(config)) {}

  // Folders are prepared before the window opens, so a bad folder fails the run without a window
  // appearing.
  bool Open(std::string* error) {
    if (!config_.snapshotFolder.empty() && !eng::Snapshots::PrepareFolder(config_.snapshotFolder, error)) return false;
    if (!config_.galleryFolder.empty() && !eng::Snapshots::PrepareFolder(config_.galleryFolder, error))
      return false;
    if (config_.window) {
      // Half the phone's screen.
      const eng::ScreenState screen;
      window_ = eng::Window::Open("Delvarin", screen.width / 2, screen.height / 2, error);
      if (!window_) return false;
      painter_ = std::make_unique<eng::Painter>(eng::PainterOptions{config_.imagesFolder, kMineView});
    }
    return true;
  }

  // A second call replaces the snapshots of the first, and their count with them.
  void Attach(eng::World& world) override {
    if (!config_.snapshotFolder.empty())
      snapshots_ = std::make_unique<eng::Snapshots>(
          world, eng::SnapshotOptions{config_.snapshotFolder, config_.snapshotEvery, config_.snapshotScale,
                                      config_.imagesFolder, kMineView});
  }

  // With no window this is true, so a run without one is never stopped from here.
  bool BeforeStep(eng::World& world) override { return !window_ || window_->Poll(world); }

  // Being behind drops only the window's frame; snapshots are still taken. A failed snapshot
  // returns before the window is drawn.
  bool AfterStep(eng::World& world, bool behind, std::string* error) override {
    if (snapshots_ && !snapshots_->AfterStep(error)) return false;
    if (window_ && !behind) {
      const double scale = window_->FitScale(world);
      const eng::PictureExtent size = eng::Painter::PictureSize(world, scale);
      // The picture is kept between frames and made anew only when its size changes.
      if (!picture_ || picture_->width() != size.width || picture_->height() != size.height)
        picture_ = std::make_unique<eng::Picture>(size.width, size.height);
      painter_->Draw(world, *picture_, scale);
      window_->Present(*picture_);
    }
    return true;
  }

  int64_t SnapshotsWritten() const override { return snapshots_ ? snapshots_->Written() : 0; }

  bool WritePicture(eng::World& world, const std::string& name, std::string* error) override {
    if (config_.galleryFolder.empty()) {
      if (error) *error = "no gallery folder";
      return false;
    }
    // The gallery has its own painter, made at the first picture, because painter_ exists only
    // when a window was asked for.
    if (!gallery_painter_)
      gallery_painter_ = std::make_unique<eng::Painter>(eng::PainterOptions{config_.imagesFolder, kMineView});
    const eng::Picture picture = gallery_painter_->Draw(world, config_.snapshotScale);
    return picture.WritePng(std::filesystem::path(config_.galleryFolder) / (name + ".png"), error);
  }

 private:
  app::ScreenConfig config_;
  std::unique_ptr<eng::Snapshots> snapshots_;
  std::unique_ptr<eng::Window> window_;
  std::unique_ptr<eng::Painter> painter_;
  std::unique_ptr<eng::Picture> picture_;
  std::unique_ptr<eng::Painter> gallery_painter_;
};

}  // namespace

// C linkage keeps the name unmangled, so it must stay equal to kOpenScreenSymbol, which the loader
// passes to dlsym.
extern "C" __attribute__((visibility("default"))) app::Screen* delvarin_open_screen(const app::ScreenConfig& config,
                                                                                    std::string* error) {
  auto screen = std::make_unique<ModuleScreen>(config);
  // On failure the unique_ptr destroys the partly opened screen, and the caller gets null with the
  // reason from Open.
  if (!screen->Open(error)) return nullptr;
  // Ownership passes to the caller; OpenScreen puts the pointer straight into a unique_ptr.
  return screen.release();
}
