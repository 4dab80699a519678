/*
 * Makes the game's random decisions on the world's generator, so each draw here advances one
 * shared sequence.
 */
#include "game/data/core/RandomUtil.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

eng::Random& RandomUtil::Generator() { return SingletonWorld().Random(); }

int32_t RandomUtil::Range(int32_t min, int32_t max) { return Generator().Range(min, max); }

bool RandomUtil::RollPercent(float percent) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  return percent > Generator().Range(0.0f, 100.0f);
}

int32_t RandomUtil::PickWeightedIndex(std::span<const float> weights) {
  float total = 0;
  for (float w : weights) total += w;
  const float r = Generator().Range(0.0f, total);
  float running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    // The strict comparison passes over zero weights: for {2, 0, 3} and r = 2 the sums 2, 2, 5
    // give index 2.
    if (running > r) return static_cast<int32_t>(i);
  }
  return 0;
}

}  // namespace game
