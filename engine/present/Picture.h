#pragma once
// Picture: an image in memory, 32 bits a pixel (premultiplied ARGB in native byte order), rows from
// the top. The painter draws into one; it is written and read as PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Picture {
 public:
  // Opaque black; width and height at least 1.
  Picture(int width, int height);
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel in column x of row y (rows from the top), not premultiplied; clear outside.
  Color32 PixelAt(int x, int y) const;
  // Rows of pixels for a window's texture: premultiplied, 4 bytes a pixel.
  const uint8_t* Data() const;
  int Stride() const;

  // A PNG file; on failure false and the reason.
  bool WritePng(const std::filesystem::path& file, std::string* error) const;
  static std::optional<Picture> ReadPng(const std::filesystem::path& file, std::string* error);

  // The drawing surface (a cairo_surface_t), for the painter.
  void* Surface() const { return surface_; }
  // Different for every picture made (a moved picture keeps its own), so a painter can tell the
  // picture it drew last from a new one.
  uint64_t id() const { return id_; }

 private:
  explicit Picture(void* surface);
  static uint64_t NextId();
  void* surface_ = nullptr;
  uint64_t id_ = NextId();
  int width_ = 0;
  int height_ = 0;
};

}  // namespace eng
