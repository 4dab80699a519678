#pragma once
// A saved due time: whether a waiting period has passed on the game clock, and how long is left. The
// game manager holds the one that spaces out the reward-doubling advertisement of the mine result
// screen (key 101): the screen sets it five minutes ahead after the offer was used.
//
// Saved under its key as "yyyy-MM-dd-HH-mm-ss". A missing or unreadable text gives one hour past the
// smallest date, so the timer is ready.
#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class AdsTimer : public ISaveFile {
 public:
  // Ready at once (the smallest date); registers with the save-file registry when asked to.
  AdsTimer(int32_t key, bool registerSave);
  AdsTimer(const AdsTimer&) = delete;
  AdsTimer& operator=(const AdsTimer&) = delete;

  // Due the span after the game clock's now; logs "셋 타임 " and the due time.
  void SetDelay(eng::TimeSpan span);
  void SetDelay(int hours, int minutes, int seconds) { SetDelay(eng::TimeSpan(hours, minutes, seconds)); }
  // The game clock has reached the due time.
  bool IsReady() const;
  // What is left, as the game clock writes it; "" once ready.
  std::string RemainingText() const;

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "AdsTimer"; }

  const int32_t saveKey;
  eng::DateTime dueTime;
};

}  // namespace game
