#pragma once
// A countdown driven by its owner (skill buttons, weapon controllers): the owner passes the elapsed
// seconds in. Ready when remaining <= 0; becoming ready through SetReady raises onReady once the boot
// has finished (GameConfig.bootFinished). Durations below 0 count as 0.
#include <cstdint>
#include <string>

#include "game/core/ActionList.h"

namespace game {

class CooldownTimer : public eng::Lifetime {
 public:
  // A new timer is ready.
  explicit CooldownTimer(float duration_ = 0);

  void Restart() { remaining = duration; }
  void SetReady();
  bool IsReady() const { return remaining <= 0; }
  // 0 just after a restart, 1 when ready; 1 for a duration of 0.
  float GetReadyRatio() const;
  void Configure(float duration_, bool ready);
  // Counts down; reaching 0 makes the timer ready. A ready timer ignores it.
  void Tick(float elapsed);
  // Keeps the share still to run; a running timer changed to 0 becomes ready without onReady.
  void ChangeDuration(float duration_);
  // "" when ready, else the remaining seconds as "2.5s".
  std::string ToString() const;

  float duration = 0;
  float remaining = 0;
  ActionList onReady;
};

// A timer's text for a display that shows it every step: the same as ToString, written again only
// when the tenth of a second it shows changes (formatted in full only close to a half tenth).
class CooldownText {
 public:
  const std::string& Of(const CooldownTimer& timer);

 private:
  static constexpr int64_t kUnknown = -1;
  int64_t tenth_ = kUnknown;  // what text_ shows, or kUnknown
  std::string text_;
};

}  // namespace game
