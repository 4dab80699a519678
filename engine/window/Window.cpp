/*
 * Opens an SDL window, turns its mouse and Escape events into queued touches and keys, and shows
 * finished pictures in it. FitOf places the world's screen in the window, centred and with its
 * proportions kept; ToScreen inverts that placement, and Poll uses it for the pointer. Present
 * copies a picture centred at its own size, so touches land on what is shown only if the picture
 * was made at the scale FitScale gives.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
SDL_Window* AsWindow(void* p) { return static_cast<SDL_Window*>(p); }
SDL_Renderer* AsRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }
SDL_Texture* AsTexture(void* p) { return static_cast<SDL_Texture*>(p); }
}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no display for a window: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display (the offscreen driver) everything is drawn in software: no GL driver is loaded
  // for a window nobody sees.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::string_view(driver) == "offscreen";
  if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, std::max(1, width),
                                std::max(1, height), SDL_WINDOW_RESIZABLE);
  // From here on a failure drops the half-built Window, whose destructor releases whatever was
  // created so far.
  if (!w->window_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!offscreen) w->renderer_ = SDL_CreateRenderer(AsWindow(w->window_), -1, 0);
  // Reached offscreen, and also when no default renderer could be created.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(AsWindow(w->window_), -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  return w;
}

// Goes in reverse order of creation, because destroying a renderer also frees its textures.
// SDL_Quit ends every SDL subsystem of the process, not just video.
Window::~Window() {
  if (texture_) SDL_DestroyTexture(AsTexture(texture_));
  if (renderer_) SDL_DestroyRenderer(AsRenderer(renderer_));
  if (window_) SDL_DestroyWindow(AsWindow(window_));
  SDL_Quit();
}

PictureExtent Window::Size() const {
  int w = 1, h = 1;
  SDL_GetWindowSize(AsWindow(window_), &w, &h);
  return {std::max(1, w), std::max(1, h)};
}

// The smaller ratio wins so that the whole screen fits: an 800x600 screen in a 1600x900 window
// gets scale min(2, 1.5) = 1.5, a 1200x900 area, and x = 200, y = 0. The lower bounds of 1 avoid
// division by zero here and in ToScreen.
Window::Fit Window::FitOf(int screen_width, int screen_height) const {
  const PictureExtent size = Size();
  const double sw = std::max(1, screen_width), sh = std::max(1, screen_height);
  const double scale = std::min(size.width / sw, size.height / sh);
  const double w = std::max(1.0, std::floor(sw * scale)), h = std::max(1.0, std::floor(sh * scale));
  return {scale, std::floor((size.width - w) / 2), std::floor((size.height - h) / 2), w, h};
}

double Window::FitScale(World& world) const { return FitOf(world.Screen().width, world.Screen().height).scale; }

// Window y grows downwards and screen y upwards, hence 1 - v. With an 800x600 screen in a 1600x900
// window, the point (500, 225) gives u = v = 0.25 and so (200, 450). The right and bottom edges
// count as outside: x = 1400 gives u = 1 and no point.
std::optional<Vector2> Window::ToScreen(World& world, Vector2 p) const {
  const ScreenState& s = world.Screen();
  const Fit f = FitOf(s.width, s.height);
  const double u = (p.x - f.x) / f.w, v = (p.y - f.y) / f.h;
  if (u < 0 || v < 0 || u >= 1 || v >= 1) return std::nullopt;
  return Vector2{static_cast<float>(u * s.width), static_cast<float>((1 - v) * s.height)};
}

// Handles every waiting event before returning; once the window was closed, the result stays
// false.
bool Window::Poll(World& world) {
  InputSystem& input = world.System<InputSystem>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || touching_) break;
        // A press in the bars beside the picture starts no touch, so the moves and the release
        // that follow it are ignored as well.
        if (auto p = ToScreen(world, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)})) {
          touching_ = true;
          input.QueueTouchBegin(0, *p);
        }
        break;
      case SDL_MOUSEMOTION:
        if (!touching_) break;
        // Moves outside the picture queue nothing; the touch stays at its last point until the
        // pointer comes back or is released.
        if (auto p = ToScreen(world, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}))
          input.QueueTouchMove(0, *p);
        break;
      case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT || !touching_) break;
        touching_ = false;
        // A release outside the picture ends the touch at the nearest point inside it.
        const ScreenState& s = world.Screen();
        const Fit f = FitOf(s.width, s.height);
        // The last pixel inside is one before the far edge, which ToScreen rejects: for an area
        // from 200 to 1400, a release at 1500 becomes 1399. FitOf's minimum size of 1 keeps the
        // clamp's bounds in order.
        const float x = static_cast<float>(std::clamp<double>(e.button.x, f.x, f.x + f.w - 1));
        const float y = static_cast<float>(std::clamp<double>(e.button.y, f.y, f.y + f.h - 1));
        if (auto p = ToScreen(world, {x, y})) input.QueueTouchEnd(0, *p);
        break;
      }
      case SDL_KEYDOWN:
        // Holding the key makes SDL send repeats; only the first press is queued.
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) input.QueueKeyDown(KeyCode::Escape);
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE) input.QueueKeyUp(KeyCode::Escape);
        break;
      default:
        break;
    }
  }
  return !closed_;
}

void Window::Present(const Picture& picture) {
  SDL_Renderer* r = AsRenderer(renderer_);
  // The texture is kept between frames and rebuilt when the picture's size changes. If creating it
  // fails, this frame stays black and the next call tries again.
  if (!texture_ || texture_w_ != picture.width() || texture_h_ != picture.height()) {
    if (texture_) SDL_DestroyTexture(AsTexture(texture_));
    texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                 picture.height());
    texture_w_ = picture.width();
    texture_h_ = picture.height();
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (texture_) {
    // The pixels are copied unconverted, so the picture must hold 32-bit ARGB8888 data, with
    // Stride() in bytes per row.
    SDL_UpdateTexture(AsTexture(texture_), nullptr, picture.Data(), picture.Stride());
    const PictureExtent size = Size();
    // A 1200 wide picture in a 1600 wide window starts at 200; one wider than the window gets a
    // negative start and is cut on both sides.
    const SDL_Rect dst{(size.width - picture.width()) / 2, (size.height - picture.height()) / 2, picture.width(),
                       picture.height()};
    SDL_RenderCopy(r, AsTexture(texture_), nullptr, &dst);
  }
  SDL_RenderPresent(r);
}

}  // namespace eng
