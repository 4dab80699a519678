#include "game/data/units/CooldownTimer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

namespace {

// The tenth of a second "0.#" shows for a value, when no rounding on the way can carry the value across
// a half tenth (a float is first rounded to 7 significant digits, a shift below 5e-6 of the value);
// -1 close to a half, and out of the range where that holds.
int64_t ShownTenth(float seconds) {
  const double tenths = static_cast<double>(seconds) * 10;  // exact: 24 bits times 10 fit a double
  if (!(tenths >= 0 && tenths < 1e6)) return -1;
  const double nearest = std::floor(tenths + 0.5);
  const double from_half = 0.5 - std::fabs(tenths - nearest);
  if (from_half <= std::max(1e-3, tenths * 1e-5)) return -1;
  return static_cast<int64_t>(nearest);
}

}  // namespace

const std::string& CooldownText::Of(const CooldownTimer& timer) {
  if (timer.IsReady()) {
    tenth_ = kUnknown;
    text_.clear();
    return text_;
  }
  const int64_t tenth = ShownTenth(timer.remaining);
  if (tenth == kUnknown) {
    text_ = timer.ToString();
  } else if (tenth != tenth_) {
    // What "{0:0.#}s" writes for a value that rounds to this tenth: whole seconds, then the tenth unless 0.
    char digits[32];
    char* end = std::to_chars(digits, digits + 20, tenth / 10).ptr;
    if (tenth % 10 != 0) {
      *end++ = '.';
      *end++ = static_cast<char>('0' + tenth % 10);
    }
    *end++ = 's';
    text_.assign(digits, end);
  }
  tenth_ = tenth;
  return text_;
}

}  // namespace game
