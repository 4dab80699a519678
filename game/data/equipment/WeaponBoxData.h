#pragma once
// The equipment box's own progression ("장비상자"): a box level 0 to 29 that decides the grade weights of
// every item drawn from a box, five box options unlocked once per level, each raising one permanent
// bonus of the player, and the wait that starts once all five options of a level are unlocked. The
// screens unlock options (after taking the bolts) and raise the level (once the wait is over or paid
// for); nothing here takes a payment or checks the wait.
//
// The bonuses sit in the player's ability set under source 12 and are rewritten after every change.
// A fresh object holds the zero date in levelUpTime until it is first loaded or reset.
//
// Saved by the equipment box manager under key 38 as "{level}_{flags}_{time}" ("3_10100_2024-03-05-
// 13-22-09"): the flags one "1" or "0" per option, the time "yyyy-MM-dd-HH-mm-ss". The text is outside
// input: the empty text is a new player (reset, and 7 equipment boxes one frame later), one with fewer
// than three pieces resets without the gift, a level that is no number reads as 0 and one outside
// 0 to 29 is held to that range, a time that does not read is the no-wait mark.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"
#include "engine/time/DateTime.h"
#include "game/core/ActionList.h"
#include "game/data/items/StatValue.h"

namespace game {

class WeaponBoxData : public eng::Lifetime {
 public:
  static constexpr int32_t kOptionCount = 5;
  static constexpr int32_t kGradeCount = 11;
  // The ability source of the box options.
  static constexpr int32_t WeaponBoxSource = 12;
  // Equipment boxes a new player gets.
  static constexpr int32_t kStarterBoxes = 7;

  // Per box level, the weight of each grade number (0 D .. 9 Z) in percent, used relative to the row's
  // sum (row 28 sums to 99.6). Rows 0 to 10 carry an eleventh weight of 0 for grade number 10; rows 11
  // and up have ten weights. gradeRateCounts gives each row's length.
  static constexpr std::array<std::array<float, kGradeCount>, 30> gradeRates{{
      {88, 10, 1.9f, 0.1f, 0, 0, 0, 0, 0, 0, 0},
      {79, 18, 2.8f, 0.2f, 0, 0, 0, 0, 0, 0, 0},
      {72, 22, 5.4f, 0.6f, 0, 0, 0, 0, 0, 0, 0},
      {66, 26, 7, 0.99f, 0.01f, 0, 0, 0, 0, 0, 0},
      {60, 29, 9, 1.85f, 0.15f, 0, 0, 0, 0, 0, 0},
      {52, 32, 13, 2.75f, 0.24f, 0.01f, 0, 0, 0, 0, 0},
      {45, 34, 16, 4.28f, 0.7f, 0.02f, 0, 0, 0, 0, 0},
      {39, 36, 18, 5.83f, 1.12f, 0.05f, 0, 0, 0, 0, 0},
      {31, 38, 22, 6.72f, 2.15f, 0.13f, 0, 0, 0, 0, 0},
      {25, 39, 25, 8.07f, 2.61f, 0.3f, 0.02f, 0, 0, 0, 0},
      {20, 40, 27, 8.98f, 3.27f, 0.7f, 0.05f, 0, 0, 0, 0},
      {7, 41.5f, 35.2f, 11.82f, 3.55f, 0.85f, 0.08f, 0, 0, 0},
      {2, 38, 39.38f, 15.1f, 4.3f, 1.07f, 0.15f, 0, 0, 0},
      {1, 30, 45.26f, 17.1f, 4.86f, 1.48f, 0.3f, 0, 0, 0},
      {0, 26, 44.08f, 21.2f, 6.55f, 1.67f, 0.5f, 0, 0, 0},
      {0, 21.5f, 42.5f, 25.4f, 7.9f, 1.92f, 0.78f, 0, 0, 0},
      {0, 17, 38, 32.2f, 9.36f, 2.41f, 1.02f, 0.01f, 0, 0},
      {0, 11.5f, 33.73f, 39, 11.54f, 2.98f, 1.2f, 0.05f, 0, 0},
      {0, 6.5f, 31, 44, 13.34f, 3.5f, 1.53f, 0.13f, 0, 0},
      {0, 4.5f, 29.5f, 42.56f, 17.44f, 3.96f, 1.75f, 0.28f, 0.01f, 0},
      {0, 1, 28.5f, 40.9f, 22.65f, 4.55f, 1.99f, 0.39f, 0.02f, 0},
      {0, 0, 23, 40, 28.87f, 5.34f, 2.18f, 0.58f, 0.03f, 0},
      {0, 0, 20, 38.5f, 32.02f, 5.96f, 2.55f, 0.88f, 0.09f, 0},
      {0, 0, 16.5f, 36.5f, 35.77f, 6.89f, 2.99f, 1.19f, 0.16f, 0},
      {0, 0, 14.5f, 32.5f, 39.66f, 8.15f, 3.49f, 1.4f, 0.29f, 0.01f},
      {0, 0, 9.5f, 26.5f, 45.5f, 12.5f, 3.99f, 1.66f, 0.33f, 0.02f},
      {0, 0, 7, 23, 48.8f, 14.58f, 4.43f, 1.79f, 0.37f, 0.03f},
      {0, 0, 2.5f, 22.5f, 50.5f, 17.4f, 4.8f, 1.85f, 0.4f, 0.05f},
      {0, 0, 0, 21.8f, 51, 19.5f, 4.8f, 1.98f, 0.46f, 0.06f},
      {0, 0, 0, 20, 49.2f, 22.5f, 5.6f, 2.13f, 0.5f, 0.07f},
  }};
  static constexpr std::array<int32_t, 30> gradeRateCounts{11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
                                                           11, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                                           10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  // Minutes of the wait that starts at each level 0 to 28 once its five options are unlocked.
  static constexpr std::array<int32_t, 29> levelUpMinutes{
      15,   30,   60,   90,   150,  240,  360,  540,  720,  1020, 1440, 1680, 1980,  2340, 2760,
      3060, 3360, 3720, 4080, 4500, 5040, 5580, 6180, 6840, 7620, 8400, 9240, 10080, 11040};
  // What options 1 and 3 add for each level index 0 to 29.
  static constexpr std::array<int32_t, 30> optionSteps{
      50,    100,   150,   200,    250,    300,    350,    500,    800,    1000,
      1500,  2000,  3000,  4000,   5500,   8000,   10000,  15000,  20000,  30000,
      40000, 60000, 80000, 110000, 160000, 220000, 300000, 440000, 600000, 900000};
  // Bolts one option costs at each level index 0 to 29.
  static constexpr std::array<double, 30> optionCosts{
      20,   35,   50,   70,   100,  150,  300,   500,   1000,  1500,  2000,  2500,  3000,  3500,  4000,
      5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000, 20000, 23000, 26000, 30000, 35000, 400000};
  // The stat of each option: "적 체력 감소", "데미지 증가", "이동속도 증가", "코인획득 증가", "피버 획득
  // 증가".
  static constexpr std::array<int32_t, kOptionCount> optionStatCodes{80, 81, 13, 82, 83};

  // The mark of "no wait started at this level": 0001-01-01 01:00:00, what an unreadable saved time
  // reads as.
  static eng::DateTime NoWaitMark();

  // Level 0, all options locked; onChanged applies the bonuses, then starts the wait.
  WeaponBoxData();

  int32_t GetLevel() const { return level_; }
  static constexpr int32_t GetMaxLevel() { return static_cast<int32_t>(gradeRates.size()) - 1; }
  // The weights of the current level's row, with the row's own length.
  std::span<const float> GetGradeRates() const;
  // False outside 0 to 4.
  bool IsOptionUnlocked(int32_t kind) const;
  // Options 1 and 3 the level index's entry of optionSteps (0 outside 0 to 29), option 2 gives 2,
  // every other kind 1.
  static int32_t GetOptionStep(int32_t kind, int32_t levelIndex);
  // The option's stat with the sum of its steps over the levels below the current one, and over the
  // current one too once unlocked; the empty StatValue outside 0 to 4.
  StatValue GetOptionValue(int32_t kind) const;
  // Sets the flag and raises onChanged (also when it was set); a kind outside 0 to 4 does nothing.
  void UnlockOption(int32_t kind);
  // Below the last level: one level up, all options locked, the wait mark cleared, onChanged.
  void LevelUp();
  // Writes the five option bonuses under source 12 of the player's abilities (nothing without a player).
  void ApplyAbilities();
  // With all five options unlocked, no wait started and a level below the last: the wait of the level
  // starts now (the game clock). Raises nothing.
  void StartLevelUpWait();

  std::string ToSaveText() const;
  void FromSaveText(std::string_view text);
  // Level 0, all options locked, the no-wait mark; onChanged.
  void ResetBox();
  // Inserts the starter boxes into the inventory.
  void GiveStarterBoxes();

  // The end of the running wait, or NoWaitMark when none has started at this level.
  eng::DateTime levelUpTime;
  // After every change of the level, the options or the wait mark.
  ActionList onChanged;

 private:
  int32_t level_ = 0;
  std::array<bool, kOptionCount> option_unlocked_{};
};

}  // namespace game
