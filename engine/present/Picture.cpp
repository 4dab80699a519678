/*
 * Owns one cairo image surface and carries it between memory and PNG files. Constructors either
 * paint a new surface black or adopt an existing one; the destructor or a move assignment releases
 * it. Code that reads pixels flushes the surface first, so that pending cairo drawing has reached
 * memory. Writing turns surface rows into straight-colour rows, each behind a filter byte,
 * compresses them with RowDeflate, wraps the result in chunks and stores the whole file with one
 * write. Reading is left to cairo.
 */
#include "engine/present/Picture.h"

#include <cairo.h>
#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/present/RowDeflate.h"

namespace eng {

namespace {
cairo_surface_t* AsSurface(void* s) { return static_cast<cairo_surface_t*>(s); }
}  // namespace

// The surface and the stored size are clamped alike, so they agree: (0, -5) gives a 1 x 1 picture.
// RGB24 has no alpha, so WritePng stores such a picture as RGB.
Picture::Picture(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height))),
      width_(std::max(1, width)),
      height_(std::max(1, height)) {
  cairo_t* cr = cairo_create(AsSurface(surface_));
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // The context holds its own reference to the surface; dropping it leaves surface_ alive.
  cairo_destroy(cr);
}

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// afterwards. The format is whatever the surface has, possibly with alpha.
Picture::Picture(void* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(AsSurface(surface))),
      height_(cairo_image_surface_get_height(AsSurface(surface))) {}

Picture::~Picture() {
  if (surface_) cairo_surface_destroy(AsSurface(surface_));
}

// Atomic, so pictures made on different threads still get different ids. Counting starts at 1.
uint64_t Picture::NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// The id travels with the surface, and the source takes a fresh one, so the two never share an id.
// The source keeps its size but has no surface.
Picture::Picture(Picture&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      id_(std::exchange(other.id_, NextId())),
      width_(other.width_),
      height_(other.height_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  // Without this test a self-move would destroy the surface and then keep a pointer to it.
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
  // The surface test comes first because a moved-from picture still reports its old size.
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  cairo_surface_t* s = AsSurface(surface_);
  cairo_surface_flush(s);
  const uint8_t* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  uint32_t v = 0;
  // Copying into a word and shifting it gives the same channels on either byte order.
  std::copy_n(row + x * 4, 4, reinterpret_cast<uint8_t*>(&v));
  // In RGB24 the top byte carries no meaning, so alpha is taken as 255 there.
  const bool has_alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const uint8_t a = has_alpha ? static_cast<uint8_t>(v >> 24) : 255;
  auto channel = [&](int shift) -> uint8_t {
    const uint32_t c = (v >> shift) & 0xFF;
    if (a == 0) return 0;
    // Undoes premultiplication, rounding to nearest: c = 64 with a = 128 gives (16320 + 64) / 128
    // = 128. At a = 255 the channel is unchanged. The cap holds a channel that exceeds its alpha,
    // and a == 0 has returned before the division.
    return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  };
  return Color32(channel(16), channel(8), channel(0), a);
}

// The pointer belongs to the surface and lasts no longer than it. Step from row to row by
// Stride(), which may be more than 4 * width.
const uint8_t* Picture::Data() const {
  cairo_surface_flush(AsSurface(surface_));
  return cairo_image_surface_get_data(AsSurface(surface_));
}

int Picture::Stride() const { return cairo_image_surface_get_stride(AsSurface(surface_)); }

namespace {

// Eight-bit RGB (opaque pictures) or RGBA rows of the surface, not premultiplied.
void ToPngRow(const uint8_t* from, int width, bool alpha, uint8_t* to) {
  if (!alpha) {
    for (int x = 0; x < width; ++x) {
      uint32_t v = 0;
      std::memcpy(&v, from + x * 4, 4);
      to[0] = static_cast<uint8_t>(v >> 16), to[1] = static_cast<uint8_t>(v >> 8),
      to[2] = static_cast<uint8_t>(v);
      to += 3;
    }
    return;
  }
  for (int x = 0; x < width; ++x) {
    uint32_t v = 0;
    std::memcpy(&v, from + x * 4, 4);
    const uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
    const uint32_t a = v >> 24;
    auto un = [a](uint32_t c) {
      // Same rounding as PixelAt, so a file holds the values PixelAt reports.
      return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    to[0] = un(r), to[1] = un(g), to[2] = un(b), to[3] = static_cast<uint8_t>(a);
    to += 4;
  }
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
  // The length counts the data alone, without type or CRC.
  PutBigEndian(out, static_cast<uint32_t>(size));
  const size_t type_at = out.size();
  // type + 4 leaves out the string's closing zero.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  // out.data() is taken only now, since the inserts above may have moved the buffer; type_at is an
  // offset for the same reason.
  PutBigEndian(out, static_cast<uint32_t>(libdeflate_crc32(0, out.data() + type_at, size + 4)));
}

}  // namespace

// An ordinary eight-bit PNG: every row unfiltered (filter type 0), the image data deflated in one
// quick pass (runs of a colour and rows repeated from above), which a frame's flat areas suit.
bool Picture::WritePng(const std::filesystem::path& file, std::string* error) const {
  cairo_surface_t* s = AsSurface(surface_);
  cairo_surface_flush(s);
  const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // The extra byte is the row's filter type: 100 RGB pixels take 301 bytes.
  const size_t row_bytes = static_cast<size_t>(width_) * (alpha ? 4 : 3) + 1;
  // Written whole before it is read: left uninitialised.
  const size_t rows_size = row_bytes * static_cast<size_t>(height_);
  const auto rows = std::make_unique_for_overwrite<uint8_t[]>(rows_size);
  for (int y = 0; y < height_; ++y) {
    uint8_t* row = rows.get() + row_bytes * static_cast<size_t>(y);
    row[0] = 0;
    ToPngRow(data + static_cast<ptrdiff_t>(y) * stride, width_, alpha, row + 1);
  }
  std::vector<uint8_t> deflated;
  // The pixel size and row size are the two distances RowDeflate looks back, so row_bytes must
  // include the filter byte.
  RowDeflate(rows.get(), rows_size, alpha ? 4 : 3, row_bytes, deflated);
  std::vector<uint8_t> png;
  // Signature 8, header chunk 25, and 12 each around the image data and for the end chunk make 57
  // bytes, so 64 avoids a reallocation.
  png.reserve(deflated.size() + 64);
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.insert(png.end(), std::begin(kSignature), std::end(kSignature));
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width_));
  PutBigEndian(header, static_cast<uint32_t>(height_));
  // Depth 8; colour type 6 (RGBA) or 2 (RGB); deflate; adaptive filtering; not interlaced.
  header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
  PutChunk(png, "IHDR", header.data(), header.size());
  PutChunk(png, "IDAT", deflated.data(), deflated.size());
  PutChunk(png, "IEND", nullptr, 0);
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    if (error) *error = "cannot write " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  // Kept now because fclose may overwrite errno.
  const int write_errno = errno;
  // fclose writes out what is still buffered, so a full disk may show only here; success needs
  // both results.
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return true;
  if (error) *error = "cannot write " + file.string() + ": " + std::strerror(written ? errno : write_errno);
  return false;
}

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& file, std::string* error) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  // On failure cairo returns an error surface, not null, and it still has to be destroyed, after
  // its status text has been read.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot read " + file.string() + ": " + cairo_status_to_string(cairo_surface_status(s));
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  return Picture(static_cast<void*>(s));
}

}  // namespace eng
