#include "game/data/units/CooldownTimer.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "game/data/core/GameConfig.h"

namespace game {

CooldownTimer::CooldownTimer(float duration_) : duration(std::max(0.0f, duration_)) { SetReady(); }

void CooldownTimer::SetReady() {
  remaining = 0;
  if (GameConfig::Get().bootFinished) onReady.Invoke();
}

float CooldownTimer::GetReadyRatio() const {
  if (duration <= 0) return 1;
  return 1 - remaining / duration;
}

void CooldownTimer::Configure(float duration_, bool ready) {
  duration = std::max(0.0f, duration_);
  if (ready) {
    SetReady();
  } else {
    remaining = duration;
  }
}

void CooldownTimer::Tick(float elapsed) {
  if (remaining <= 0) return;
  remaining -= elapsed;
  if (remaining <= 0) SetReady();
}

void CooldownTimer::ChangeDuration(float duration_) {
  const float next = std::max(0.0f, duration_);
  if (remaining > 0) {
    if (next == 0) {
      remaining = 0;
    } else if (duration > 0) {
      remaining = remaining * next / duration;
    }
  }
  duration = next;
}

std::string CooldownTimer::ToString() const {
  if (IsReady()) return "";
  return eng::Format("{0:0.#}s", remaining);
}

}  // namespace game
