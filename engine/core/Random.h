#pragma once
// The world's seedable random generator.
//
// Algorithm: xoshiro128** (Blackman and Vigna, 2018), 128 bits of state, 32-bit output:
//   result = rotl(s1 * 5, 7) * 9;  t = s1 << 9;
//   s2 ^= s0; s3 ^= s1; s1 ^= s2; s0 ^= s3; s2 ^= t; s3 = rotl(s3, 11).
// Seeding: two outputs of splitmix64 started at the 64-bit seed fill the state, low half first:
//   {lo(z1), hi(z1), lo(z2), hi(z2)}. An all-zero state (which xoshiro never leaves) becomes {1, 0, 0, 0}.
//
// Every call takes a fixed number of raw draws, so a sequence of calls stays reproducible whatever the
// values drawn: Value/Range take one, InsideUnitCircle takes two.
//
// Scripted values (tests) replace the generator's output one for one, in order, without advancing the
// generator; they count as draws. Seed() keeps the script: only ClearScript() drops it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

struct RandomPoint2 {
  float x = 0;
  float y = 0;
  bool operator==(const RandomPoint2&) const = default;
};

class Random {
 public:
  Random() : Random(0) {}
  explicit Random(uint64_t seed) { Seed(seed); }

  // Resets the state from the seed and the draw count to zero.
  void Seed(uint64_t seed);
  // Replaces the state as it is (for reference checks and snapshots) and resets the draw count. An all-zero
  // state is refused with an error.
  void SetState(const std::array<uint32_t, 4>& state);
  const std::array<uint32_t, 4>& State() const { return state_; }

  uint32_t NextRaw();
  uint64_t DrawCount() const { return draw_count_; }

  // Both ends possible: t = (raw >> 9) / (2^23 - 1) in [0, 1], result a + (b - a) * t in float. The two
  // extreme draws return exactly a and b, even where that float expression would round past b.
  // a > b is fine (the result lies between them).
  float Range(float a, float b);
  float Value() { return Range(0.0f, 1.0f); }
  // Upper bound excluded: a + floor(raw * (b - a) / 2^32). For b <= a returns a, still taking one draw.
  int Range(int a, int b);
  // Angle from the first draw, radius sqrt(u) from the second (uniform over the area). Always satisfies
  // x * x + y * y <= 1.
  RandomPoint2 InsideUnitCircle();

  // Appends to the queue of scripted raw values.
  void Script(std::vector<uint32_t> raw_values);
  void ClearScript() { script_.clear(); }
  std::size_t ScriptedLeft() const { return script_.size(); }

 private:
  std::array<uint32_t, 4> state_{};
  uint64_t draw_count_ = 0;
  std::deque<uint32_t> script_;
};

}  // namespace eng
