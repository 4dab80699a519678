#pragma once
// The account-wide ability level ("어빌리티 레벨") that every re-roll of a character's option lines
// trains: the level (0 to 24) and the experience gathered toward the next one, with the experience each
// level needs and, for each level, the percent chances of the five option grades a re-roll can give.
// At most one level is gained per AddExp; experience beyond the requirement waits for the next call.
//
// Saved by the character manager under key 15 as "{exp}_{level}" ("1500_3"). The text is outside
// input: one that is not two 32-bit decimals joined by "_" is logged and reads as 0_0; a level is held
// to 0..24 and the experience to 0 and above.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class CharacterOptionLevel {
 public:
  static constexpr std::array<int32_t, 24> RequiredExp{
      1000,  1400,  1800,  2400,  3000,  4000,  5000,  6000,  7000,  8000,  10000, 12000,
      14000, 16000, 18000, 20000, 22000, 24000, 26000, 28000, 30000, 30000, 30000, 30000};
  // Row i: the percent weights of grades 0 to 4 for a re-roll at level i. There is no row for the last
  // level; it rolls with the row before it.
  static constexpr std::array<std::array<float, 5>, 24> GradeRates{{
      {95, 5, 0, 0, 0},    {90, 8, 2, 0, 0},     {85, 10, 4, 1, 0},    {79, 12, 5, 3, 1},
      {70, 15, 8, 5, 2},   {60, 20, 10, 7, 3},   {50, 25, 12, 8, 5},   {40, 30, 15, 10, 5},
      {30, 30, 20, 12, 8}, {20, 25, 25, 15, 15}, {15, 20, 30, 20, 15}, {10, 15, 30, 25, 20},
      {5, 10, 30, 30, 25}, {3, 7, 25, 30, 35},   {0, 5, 20, 35, 40},   {0, 3, 15, 35, 47},
      {0, 1, 10, 35, 54},  {0, 0, 5, 30, 65},    {0, 0, 2, 20, 78},    {0, 0, 0, 20, 80},
      {0, 0, 0, 15, 85},   {0, 0, 0, 10, 90},    {0, 0, 0, 5, 95},     {0, 0, 0, 0, 100},
  }};

  // The length of RequiredExp: 24.
  static constexpr int32_t MaxLevel() { return static_cast<int32_t>(RequiredExp.size()); }

  CharacterOptionLevel() = default;

  // Adds the amount (held to the 32-bit range), then TryLevelUp.
  void AddExp(int32_t amount);
  // One level when below the last and the experience covers the level's requirement.
  void TryLevelUp();

  int32_t GetLevel() const { return level; }
  int32_t GetExp() const { return exp; }
  // The row of the level; the last level takes the row of level 23.
  const std::array<float, 5>& GetGradeRates() const;

  std::string ToSaveText() const;
  // The empty text gives 0_0.
  void LoadSaveText(std::string_view text);

  int32_t exp = 0;
  int32_t level = 0;
};

}  // namespace game
