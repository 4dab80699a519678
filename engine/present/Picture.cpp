#include "engine/present/Picture.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace eng {

namespace {
cairo_surface_t* AsSurface(void* s) { return static_cast<cairo_surface_t*>(s); }
}  // namespace

Picture::Picture(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height))),
      width_(std::max(1, width)),
      height_(std::max(1, height)) {
  cairo_t* cr = cairo_create(AsSurface(surface_));
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

Picture::Picture(void* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(AsSurface(surface))),
      height_(cairo_image_surface_get_height(AsSurface(surface))) {}

Picture::~Picture() {
  if (surface_) cairo_surface_destroy(AsSurface(surface_));
}

Picture::Picture(Picture&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_), height_(other.height_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    if (surface_) cairo_surface_destroy(AsSurface(surface_));
    surface_ = std::exchange(other.surface_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

Color32 Picture::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  cairo_surface_t* s = AsSurface(surface_);
  cairo_surface_flush(s);
  const uint8_t* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  uint32_t v = 0;
  std::copy_n(row + x * 4, 4, reinterpret_cast<uint8_t*>(&v));
  const bool has_alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const uint8_t a = has_alpha ? static_cast<uint8_t>(v >> 24) : 255;
  auto channel = [&](int shift) -> uint8_t {
    const uint32_t c = (v >> shift) & 0xFF;
    if (a == 0) return 0;
    return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  };
  return Color32(channel(16), channel(8), channel(0), a);
}

const uint8_t* Picture::Data() const {
  cairo_surface_flush(AsSurface(surface_));
  return cairo_image_surface_get_data(AsSurface(surface_));
}

int Picture::Stride() const { return cairo_image_surface_get_stride(AsSurface(surface_)); }

bool Picture::WritePng(const std::filesystem::path& file, std::string* error) const {
  const cairo_status_t status = cairo_surface_write_to_png(AsSurface(surface_), file.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
  return false;
}

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& file, std::string* error) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot read " + file.string() + ": " + cairo_status_to_string(cairo_surface_status(s));
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  return Picture(static_cast<void*>(s));
}

}  // namespace eng
