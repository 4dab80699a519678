#pragma once
// One piece of the player's equipment: a weapon (kind 1, with its weapon type) or one of six armour
// pieces (kinds 2 to 7), with a grade (0 = D .. 9 = Z), an item level, an upgrade level ("+N", 0 to 9),
// the number of its icon picture and its options. An option is a stat code with a quality roll 0..9;
// its value comes from the stat curves (weapons scaled by their weapon type) and, for attack (1),
// attack increase (2) and coin gain (11), from the upgrade multiplier as well.
//
// Saved text: "{save code}_{icon}_{grade}_{level}_{options}", the save code being 10 + weapon type for
// a weapon (11 to 14) and the kind otherwise (2 to 7), the options one "{0:D2}{1:D1}" group (code,
// roll) per option in order. An upgraded item adds "_{upgrade level}"; a +0 item writes the five
// fields only.
//
// Saved texts are outside input: a text that cannot be an item reads as none, and options that cannot
// be read are drawn anew (for a weapon together with its type and icon), so an item is never left
// without options.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/equipment/GradeInfo.h"
#include "game/data/items/ISlotDisplayData.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/StatValue.h"
#include "game/data/units/WeaponType.h"

namespace game {

class EquipItem : public ISlotDisplayData {
 public:
  // Kinds.
  static constexpr int32_t kWeapon = 1;
  static constexpr int32_t kHelmet = 2;
  static constexpr int32_t kArmor = 3;
  static constexpr int32_t kPants = 4;
  static constexpr int32_t kBelt = 5;
  static constexpr int32_t kGlove = 6;
  static constexpr int32_t kBoots = 7;
  // The highest item level (the weapon box shows 30000 and more as "MAX").
  static constexpr int32_t MaxLevel = 30000;
  static constexpr int32_t MaxUpgradeLevel = 9;
  // Tutorial step during which no shotgun is drawn.
  static constexpr int32_t kNoShotGunStep = 302;

  static constexpr std::array<int32_t, 2> weaponExtraOptions{26, 27};  // "더블샷 확률", "대폭발 확률"
  static constexpr std::array<int32_t, 3> armorBaseOptions{1, 2,
                                                           11};  // "공격력", "공격력 증가", "코인획득 증가"
  static constexpr std::array<int32_t, 10> extraOptionPool{50, 51, 25, 66, 3, 13, 67, 4, 9, 83};

  // A code below 10 is the kind; 10 and above makes a weapon of type code mod 10 with a random icon.
  // An icon other than -1 replaces the one drawn. Options are left to RollOptions or LoadOptions.
  EquipItem(int32_t code, int32_t iconIndex, int32_t grade, int32_t level);

  // None for an empty text and for every text that is no item (a save code other than 2 to 7 and 11
  // to 14, a grade outside 0 to 9, fields missing or not numbers, more than six fields). Nothing is
  // logged: the holder decides what an empty slot means. A sixth field that is no number reads as +0
  // (logged), one outside 0 to 9 is held to that range.
  static std::unique_ptr<EquipItem> FromSaveText(std::string_view text);
  std::string ToSaveText() const;
  int32_t GetSaveCode() const;
  std::string GetOptionsText() const;

  // Reads the options text; an empty or unreadable one (logged) draws new options instead.
  void LoadOptions(std::string_view text);
  // Draws the options anew. A weapon also draws its type and icon (an assault rifle with base rolls
  // of 5 for the starter weapon).
  void RollOptions(bool starter);
  // A random icon number of the kind; a kind outside 1 to 7 keeps its icon.
  void PickIcon();

  int32_t GetGrade() const { return grade; }
  int32_t GetLevel() const { return level; }
  bool IsWeapon() const { return kind == kWeapon; }

  // +1 up to 9.
  void RaiseUpgradeLevel();
  // A copy that shares nothing with this item.
  std::unique_ptr<EquipItem> Clone() const;

  // 0 for a code the item does not have.
  double GetOptionValue(int32_t code) const;
  // The option at that position of optionOrder, or StatValue::None past the end.
  StatValue GetOptionStat(int32_t index) const;
  std::vector<StatValue> GetOptionStats() const;
  // Sum of (roll + 1) * 100 / (option count * 10), whole-number division; 0 without options.
  int32_t GetOptionQuality() const;

  // Gem stones as many as the item level, then the diamonds of the upgrade level.
  std::array<ItemAmount, 2> GetUpgradeCost() const;
  double GetUpgradeSuccessPercent() const;
  // Diamonds paid back on a sale.
  double GetUpgradeSalePrice() const;

  const GradeInfo& GetGradeStyle() const;
  // The grade letter, the icon in the equipment atlas, the grade's top-left colour.
  std::string GetSlotText() const override;
  eng::SpritePtr GetSlotIcon() const override;
  eng::Color GetSlotColor() const override;
  // The icon picture's name ("helmet_12"); empty for a kind outside 1 to 7.
  std::string GetIconName() const;
  // Every icon name an item of a kind 1 to 7 can draw, each once, for the content that registers the
  // pictures.
  static std::vector<std::string> IconNames();

  std::array<int32_t, 3> baseWeaponOptions{1, 60, 61};  // "공격력", "공격속도", "폭발범위"
  // Code to roll; every code is also in optionOrder, in the order the options were added.
  std::map<int32_t, int32_t> options;
  std::vector<int32_t> optionOrder;
  int32_t kind = 0;
  int32_t grade = 0;
  int32_t level = 0;
  int32_t upgradeLevel = 0;
  WeaponType weaponType = WeaponType::Main;
  // -1 until chosen. The slot icon chooses one when it is asked first.
  mutable int32_t iconIndex = -1;

 private:
  void AddOption(int32_t code, int32_t roll);
  // Whether this item has a value curve for the code (weapons: a weapon or option curve).
  bool HasCurve(int32_t code) const;
  void DrawIcon() const;
};

}  // namespace game
