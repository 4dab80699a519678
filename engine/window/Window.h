#pragma once
// Window: the game in a desktop window (SDL2). Events in, pictures out: nothing else of the game
// knows it. The picture is shown fitted to the window, aspect kept, centred on black. The left
// mouse button's press, drag and release become touch 0's begin, move and end at the mapped screen
// point (a press outside the picture is ignored); Escape is the phone's back key; closing the window
// ends the run.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/present/Painter.h"
#include "engine/present/Picture.h"

namespace eng {

class World;

class Window {
 public:
  // A resizable window of the size; null and the reason when it cannot be made (no display).
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window's size in pixels.
  PictureExtent Size() const;
  // The drawing scale at which the world's screen fits the window, aspect kept.
  double FitScale(World& world) const;
  // Window pixel (origin top-left) to the world's screen point (origin bottom-left); none outside
  // the fitted picture.
  std::optional<Vector2> ToScreen(World& world, Vector2 window_point) const;

  // Applies the waiting events to the world's input; false once the window was closed.
  bool Poll(World& world);
  bool closed() const { return closed_; }
  // Shows the picture fitted and centred.
  void Present(const Picture& picture);

 private:
  Window() = default;
  struct Fit {
    double scale, x, y, w, h;
  };
  Fit FitOf(int screen_width, int screen_height) const;

  void* window_ = nullptr;    // SDL_Window
  void* renderer_ = nullptr;  // SDL_Renderer
  void* texture_ = nullptr;   // SDL_Texture of the last picture's size
  int texture_w_ = 0, texture_h_ = 0;
  bool touching_ = false;
  bool closed_ = false;
};

}  // namespace eng
