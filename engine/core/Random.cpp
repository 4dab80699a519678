/*
 * Expands a seed into generator state and shapes raw 32-bit draws into floats, integers and points
 * in a disc. Everything drawn passes through NextRaw, which counts the draw and prefers scripted
 * values. Reordering or skipping draws changes every later result for the same seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace eng {
namespace {

// k must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined.
constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// 23 bits fit a float's significand, so both the draw and this divisor convert exactly.
constexpr uint32_t kFloatBitsMax = (1u << 23) - 1;

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  const uint64_t z1 = SplitMix64(x);
  const uint64_t z2 = SplitMix64(x);
  state_ = {static_cast<uint32_t>(z1), static_cast<uint32_t>(z1 >> 32), static_cast<uint32_t>(z2),
            static_cast<uint32_t>(z2 >> 32)};
  if (state_ == std::array<uint32_t, 4>{}) state_[0] = 1;
  draw_count_ = 0;
}

void Random::SetState(const std::array<uint32_t, 4>& state) {
  if (state == std::array<uint32_t, 4>{}) {
    // Returns with the old state and draw count intact.
    Log::Error("Random: an all-zero state is refused");
    return;
  }
  state_ = state;
  draw_count_ = 0;
}

uint32_t Random::NextRaw() {
  ++draw_count_;
  if (!script_.empty()) {
    const uint32_t value = script_.front();
    script_.pop_front();
    return value;
  }
  uint32_t* s = state_.data();
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  // Taken before s[1] is changed below; the order of these steps defines the sequence.
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float Random::Range(float a, float b) {
  const uint32_t bits = NextRaw() >> 9;
  if (bits == 0) return a;
  if (bits == kFloatBitsMax) return b;
  const float t = static_cast<float>(bits) / static_cast<float>(kFloatBitsMax);
  return a + (b - a) * t;
}

int Random::Range(int a, int b) {
  // Drawn before the empty-range test so that this case uses up a draw as well.
  const uint64_t raw = NextRaw();
  if (b <= a) return a;
  // Computed in 64 bits because b - a can overflow an int. For Range(1, 7) and raw 2^31, width 6
  // gives 3 and the result is 4.
  const uint64_t width = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>((raw * width) >> 32));
}

RandomPoint2 Random::InsideUnitCircle() {
  constexpr double kTwoPow32 = 4294967296.0;
  // Angle and radius are drawn in separate statements, which fixes their order.
  const double angle = NextRaw() * (2.0 * std::numbers::pi / kTwoPow32);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const double radius = std::sqrt(NextRaw() / kTwoPow32);
  float x = static_cast<float>(radius * std::cos(angle));
  float y = static_cast<float>(radius * std::sin(angle));
  // Rounding to float can push a point at radius ~1 a hair outside; step it back in.
  while (static_cast<double>(x) * x + static_cast<double>(y) * y > 1.0) {
    x = std::nextafter(x, 0.0f);
    y = std::nextafter(y, 0.0f);
  }
  return {x, y};
}

void Random::Script(std::vector<uint32_t> raw_values) {
  script_.insert(script_.end(), raw_values.begin(), raw_values.end());
}

}  // namespace eng
