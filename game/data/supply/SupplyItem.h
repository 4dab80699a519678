#pragma once
// One of the player's 75 supply items (3 kinds x 5 grades x 5 items): how many pieces are held and
// the item's level (0 until the first piece arrives, then 1 to 6). The first piece unlocks the item;
// further pieces are spent to level it up (5, 30, 50, 70 and 100 pieces for levels 2 to 6).
//
// An equipped item raises its kind's ability by the equip effect, every owned item raises ability
// 85 by the owned effect (the supply item manager sums them). The item code is index + grade * 10.
// Every change of count or level by AddCount or LevelUp is announced on supplyItemChanged with the
// item code, one event per world.
//
// While GameConfig's testMaxValues is on, the level read by GetLevel and the effects is the top one;
// the stored level and what is saved stay as they are.
//
// Saved as "{count}_{level}". The text is outside input: one that cannot be read, or that holds a
// negative count or a level outside 0 to 6, gives count 0 and level 0.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/ActionList.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/items/ISlotDisplayData.h"

namespace game {

class SupplyItemKind;

class SupplyItem : public ISlotDisplayData {
 public:
  // Pieces needed to level up, by the current level.
  static constexpr std::array<int32_t, 6> levelUpCosts{1, 5, 30, 50, 70, 100};
  static constexpr int32_t MaxLevel = static_cast<int32_t>(levelUpCosts.size());
  // The multiplier of levels 0 to 6; level 6 is one step of double precision above 999.999972.
  static constexpr std::array<double, 7> levelMultipliers{1, 1, 2, 6, 18, 108, 999.9999720000001};

  SupplyItem(int32_t kind, int32_t grade, int32_t index);
  SupplyItem(const SupplyItem&) = default;

  // Raised with the item code after AddCount and LevelUp.
  static ListenerEvent<int32_t>& supplyItemChanged();

  int32_t GetCount() const { return count; }
  // The level; the top level while GameConfig's testMaxValues is on (the effects follow it).
  int32_t GetLevel() const;
  bool IsOwned() const { return level >= 1 || count > 0; }
  bool CanLevelUp() const;
  // The kind's name of the item ("휴지" for kind 2, grade 0, index 0).
  std::string GetName() const;
  const GradeInfo& GetGradeStyle() const { return GradeInfo::Get(grade); }
  const SupplyItemKind& GetKind() const;

  double GetLevelMultiplier() const;
  // Multiplier x the kind's equip value: what the item adds while equipped.
  double GetEquipEffect() const;
  // Multiplier x the kind's owned value: what the item adds while owned.
  double GetOwnedEffect() const;

  // Nothing for n <= 0; the first piece of a new item is taken to unlock it at level 1.
  void AddCount(int32_t n);
  // False, changing nothing, when fewer than n pieces are held (or n is negative). No event.
  bool UseCount(int32_t n);
  // Pays the level's cost and raises the level; nothing unless CanLevelUp.
  void LevelUp();
  // Count and level 0, no event.
  void ResetProgress();

  std::string ToSaveText() const;
  void LoadSaveText(std::string_view text);

  // The grade letter, the picture "{kind's English name}_{letter}_{index}" of atlas 11, the grade's
  // top-left colour.
  std::string GetSlotText() const override { return GetGradeStyle().name; }
  eng::SpritePtr GetSlotIcon() const override;
  eng::Color GetSlotColor() const override { return GetGradeStyle().TopLeftColor(); }
  std::string GetIconName() const;

  const int32_t kind;
  const int32_t grade;
  const int32_t index;
  int32_t count = 0;
  int32_t level = 0;

 private:
  void AnnounceChange() const;
};

}  // namespace game
