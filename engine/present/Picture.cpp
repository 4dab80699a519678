#include "engine/present/Picture.h"

#include <cairo.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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

uint64_t Picture::NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

Picture::Picture(Picture&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      id_(std::exchange(other.id_, NextId())),
      width_(other.width_),
      height_(other.height_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    if (surface_) cairo_surface_destroy(AsSurface(surface_));
    surface_ = std::exchange(other.surface_, nullptr);
    id_ = std::exchange(other.id_, NextId());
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

namespace {

struct PngFailure {
  std::string reason;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  static_cast<PngFailure*>(png_get_error_ptr(png))->reason = message ? message : "libpng error";
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Eight-bit RGB (opaque pictures) or RGBA rows of the surface, not premultiplied.
void ToPngRow(const uint8_t* from, int width, bool alpha, uint8_t* to) {
  for (int x = 0; x < width; ++x) {
    uint32_t v = 0;
    std::memcpy(&v, from + x * 4, 4);
    const uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
    if (!alpha) {
      to[0] = static_cast<uint8_t>(r), to[1] = static_cast<uint8_t>(g), to[2] = static_cast<uint8_t>(b);
      to += 3;
      continue;
    }
    const uint32_t a = v >> 24;
    auto un = [a](uint32_t c) {
      return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    to[0] = un(r), to[1] = un(g), to[2] = un(b), to[3] = static_cast<uint8_t>(a);
    to += 4;
  }
}

}  // namespace

bool Picture::WritePng(const std::filesystem::path& file, std::string* error) const {
  cairo_surface_t* s = AsSurface(surface_);
  cairo_surface_flush(s);
  const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    if (error) *error = "cannot write " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  PngFailure failure;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<uint8_t> row(static_cast<size_t>(width_) * (alpha ? 4 : 3));
  volatile bool written = false;  // kept across the error jump
  if (png && info) {
    if (setjmp(png_jmpbuf(png)) == 0) {
      png_init_io(png, out);
      // Fast compression: a frame is written in a few milliseconds; any viewer still reads it.
      png_set_compression_level(png, 1);
      png_set_compression_strategy(png, Z_RLE);
      png_set_compression_buffer_size(png, 1 << 16);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
      png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                   alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                   PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
      png_write_info(png, info);
      for (int y = 0; y < height_; ++y) {
        ToPngRow(data + static_cast<ptrdiff_t>(y) * stride, width_, alpha, row.data());
        png_write_row(png, row.data());
      }
      png_write_end(png, info);
      written = true;
    }
  } else {
    failure.reason = "out of memory";
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return true;
  if (error)
    *error = "cannot write " + file.string() + ": " +
             (written ? std::string(std::strerror(errno)) : failure.reason);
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
