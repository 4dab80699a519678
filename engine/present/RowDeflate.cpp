#include "engine/present/RowDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace eng {

namespace {

constexpr size_t kMinMatch = 3, kMaxMatch = 258;

// A code's bits as the stream carries them (Huffman codes first bit first) and their count.
struct Bits {
  uint32_t value = 0;
  int count = 0;
};

uint32_t Reversed(uint32_t code, int length) {
  uint32_t r = 0;
  for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
  return r;
}

// The fixed literal/length code of a symbol (0-287).
Bits FixedCode(int symbol) {
  if (symbol < 144) return {Reversed(0x30u + symbol, 8), 8};
  if (symbol < 256) return {Reversed(0x190u + (symbol - 144), 9), 9};
  if (symbol < 280) return {Reversed(static_cast<uint32_t>(symbol - 256), 7), 7};
  return {Reversed(0xC0u + (symbol - 280), 8), 8};
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                               33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A length's code and extra bits together.
Bits LengthBits(int length) {
  int code = 28;
  while (kLengthBase[static_cast<size_t>(code)] > length) --code;
  const Bits c = FixedCode(257 + code);
  const int extra = kLengthExtra[static_cast<size_t>(code)];
  return {c.value | (static_cast<uint32_t>(length - kLengthBase[static_cast<size_t>(code)]) << c.count), c.count + extra};
}

// A distance's code (five bits) and extra bits together; the distance is at most 32768.
Bits DistanceBits(int distance) {
  int code = 29;
  while (kDistanceBase[static_cast<size_t>(code)] > distance) --code;
  const int extra = kDistanceExtra[static_cast<size_t>(code)];
  return {Reversed(static_cast<uint32_t>(code), 5) |
              (static_cast<uint32_t>(distance - kDistanceBase[static_cast<size_t>(code)]) << 5),
          5 + extra};
}

// Bits appended first bit first, flushed a byte at a time.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(Bits b) {
    buffer_ |= static_cast<uint64_t>(b.value) << count_;
    count_ += b.count;
    while (count_ >= 8) {
      out_.push_back(static_cast<uint8_t>(buffer_));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    if (count_ > 0) out_.push_back(static_cast<uint8_t>(buffer_));
    buffer_ = 0, count_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t buffer_ = 0;
  int count_ = 0;
};

// How many bytes from `at` equal those `distance` before them, at most `limit`.
size_t MatchLength(const uint8_t* data, size_t at, size_t distance, size_t limit) {
  size_t n = 0;
  while (n + 8 <= limit) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, data + at + n, 8);
    std::memcpy(&b, data + at + n - distance, 8);
    if (a != b) return n + static_cast<size_t>(std::countr_zero(a ^ b) / 8);  // little-endian
    n += 8;
  }
  while (n < limit && data[at + n] == data[at + n - distance]) ++n;
  return n;
}

}  // namespace

void RowDeflate(const uint8_t* data, size_t size, size_t pixel_bytes, size_t row_bytes, std::vector<uint8_t>& out) {
  static const auto kLiterals = [] {
    std::array<Bits, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = FixedCode(i);
    return t;
  }();
  static const auto kLengths = [] {
    std::array<Bits, kMaxMatch + 1> t{};
    for (size_t i = kMinMatch; i <= kMaxMatch; ++i) t[i] = LengthBits(static_cast<int>(i));
    return t;
  }();
  // The row above lies within the window only for rows up to 32768 bytes.
  const size_t up = row_bytes <= 32768 ? row_bytes : 0;
  const Bits run_distance = DistanceBits(static_cast<int>(pixel_bytes));
  const Bits up_distance = up ? DistanceBits(static_cast<int>(up)) : Bits{};
  out.reserve(out.size() + size + size / 8 + 16);
  out.push_back(0x78), out.push_back(0x01);  // deflate, 32 KiB window, no dictionary
  BitWriter bits(out);
  bits.Put({0b011, 3});  // the last block, fixed codes
  for (size_t at = 0; at < size;) {
    const size_t limit = std::min(kMaxMatch, size - at);
    size_t best = 0;
    bool from_above = false;
    if (up && at >= up) {
      best = MatchLength(data, at, up, limit);
      from_above = true;
    }
    if (best < limit && at >= pixel_bytes) {
      const size_t run = MatchLength(data, at, pixel_bytes, limit);
      if (run > best) best = run, from_above = false;
    }
    if (best >= kMinMatch) {
      bits.Put(kLengths[best]);
      bits.Put(from_above ? up_distance : run_distance);
      at += best;
    } else {
      bits.Put(kLiterals[data[at]]);
      ++at;
    }
  }
  bits.Put(FixedCode(256));  // end of block
  bits.Finish();
  const uint32_t adler = libdeflate_adler32(1, data, size);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
}

}  // namespace eng
