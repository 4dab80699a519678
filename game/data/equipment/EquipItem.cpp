/*
 * Builds, draws, saves and values one piece of equipment. A new item is constructed and then given
 * options by RollOptions; a saved one comes through FromSaveText, which checks the fields and
 * passes the options text to LoadOptions, with RollOptions as its fallback. Both paths add options
 * through AddOption, which keeps the code-to-roll map and the order list in step, and the saved
 * text, the stats and the quality all walk that list. Option values are computed on request from
 * grade, level, roll and upgrade level, so a change to any of these needs no refresh here.
 */
#include "game/data/equipment/EquipItem.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/Convert.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/equipment/EquipStatCurve.h"
#include "game/data/save/TextUtil.h"
#include "game/data/tutorial/TutorialLinks.h"

namespace game {

namespace {

struct IconInfo {
  const char* pattern;
  int32_t bound;  // icon numbers run from 1 to bound - 1
};

constexpr IconInfo kRifle{"rifle_{0}", 27};
constexpr IconInfo kShotGun{"shotgun_{0}", 29};
constexpr IconInfo kSniper{"sniper_{0}", 24};
constexpr IconInfo kBazooka{"bazooka_{0}", 26};
// Shares the rifle pictures with a lower bound, so it adds no names of its own to IconNames.
constexpr IconInfo kOtherWeapon{"rifle_{0}", 24};
constexpr IconInfo kArmour[] = {
    {"helmet_{0}", 52}, {"armor_{0}", 43}, {"pants_{0}", 42},
    {"belt_{0}", 28},   {"glove_{0}", 35}, {"boots_{0}", 33},
};

// Null for a kind outside 1 to 7.
const IconInfo* FindIcon(int32_t kind, WeaponType type) {
  if (kind == EquipItem::kWeapon) {
    switch (type) {
      case WeaponType::AssaultRifle:
        return &kRifle;
      case WeaponType::ShotGun:
        return &kShotGun;
      case WeaponType::SniperRifle:
        return &kSniper;
      case WeaponType::RocketLauncher:
        return &kBazooka;
      default:
        return &kOtherWeapon;
    }
  }
  // The order of kArmour must follow the kind numbers: helmet 2 reads entry 0, boots 7 reads entry
  // 5.
  if (kind >= EquipItem::kHelmet && kind <= EquipItem::kBoots) return &kArmour[kind - EquipItem::kHelmet];
  return nullptr;
}

// Code 1 is refused although it is the weapon kind: weapons are saved as 10 + type, and a bare 1
// would build one whose type is still Main.
bool IsSaveCode(int32_t code) { return (code >= 2 && code <= 7) || (code >= 11 && code <= 14); }

// A piece of the options text: three ASCII digits, two of code and one of roll.
bool ReadOptionPiece(std::string_view piece, int32_t& code, int32_t& roll) {
  if (piece.size() != 3) return false;
  for (char c : piece)
    if (c < '0' || c > '9') return false;
  // "605" reads as code 60 with roll 5.
  code = (piece[0] - '0') * 10 + (piece[1] - '0');
  roll = piece[2] - '0';
  return true;
}

bool ScalesWithUpgrade(int32_t code) { return code == 1 || code == 2 || code == 11; }

}  // namespace

EquipItem::EquipItem(int32_t code, int32_t icon_index_, int32_t grade_, int32_t level_) {
  if (code < 10) {
    kind = code;
  } else {
    kind = kWeapon;
    weaponType = static_cast<WeaponType>(code % 10);
    // Needs kind and weaponType set first, because they choose the icon range.
    PickIcon();
  }
  grade = grade_;
  level = level_;
  // An armour piece given -1 stays without an icon until GetSlotIcon draws one; until then it
  // saves as -1, which loads back as not chosen.
  if (icon_index_ != -1) iconIndex = icon_index_;
}

std::unique_ptr<EquipItem> EquipItem::FromSaveText(std::string_view text) {
  if (text.empty()) return nullptr;
  const std::vector<std::string_view> pieces = TextUtil::Split(text, '_');
  if (pieces.size() != 5 && pieces.size() != 6) return nullptr;
  int32_t fields[4];
  for (int i = 0; i < 4; ++i) {
    const std::optional<int32_t> value = eng::ParseInt32(pieces[static_cast<size_t>(i)]);
    if (!value) return nullptr;
    fields[i] = *value;
  }
  const int32_t saveCode = fields[0];
  const int32_t grade = fields[2];
  // A weapon of type Main or above 4 has no factors, a grade outside D..Z no curve entry.
  if (!IsSaveCode(saveCode) || grade < 0 || grade >= GradeInfo::kGradeCount) return nullptr;

  auto item = std::make_unique<EquipItem>(saveCode, fields[1], grade, fields[3]);
  // Runs on the constructed item because the curve check depends on the kind, and a fallback draw
  // uses the grade and may replace the weapon type and icon just read.
  item->LoadOptions(pieces[4]);
  if (pieces.size() == 6) {
    const std::optional<int32_t> upgrade = eng::ParseInt32(pieces[5]);
    if (!upgrade) {
      eng::Log::Error("장비 강화 단계를 읽을 수 없습니다 : " + std::string(text));
    } else if (*upgrade < 0 || *upgrade > MaxUpgradeLevel) {
      eng::Log::Error("장비 강화 단계가 범위를 벗어났습니다 : " + std::string(text));
      item->upgradeLevel = std::clamp(*upgrade, 0, MaxUpgradeLevel);
    } else {
      item->upgradeLevel = *upgrade;
    }
  }
  return item;
}

std::string EquipItem::ToSaveText() const {
  std::string text =
      eng::Format("{0}_{1}_{2}_{3}_{4}", GetSaveCode(), iconIndex, grade, level, GetOptionsText());
  if (upgradeLevel > 0) text += "_" + eng::ToText(upgradeLevel);
  return text;
}

int32_t EquipItem::GetSaveCode() const { return IsWeapon() ? 10 + ToNumber(weaponType) : kind; }

std::string EquipItem::GetOptionsText() const {
  std::string text;
  // The padding keeps each group three characters wide, which is how LoadOptions splits them: code
  // 1 with roll 5 gives "015". Codes must therefore stay below 100 and rolls below 10.
  for (int32_t code : optionOrder) text += eng::Format("{0:D2}{1:D1}", code, options.at(code));
  return text;
}

// All or nothing: one bad piece discards the whole text. Expects an item that has no options yet,
// since a code already present counts as a repeat.
void EquipItem::LoadOptions(std::string_view text) {
  if (!text.empty()) {
    if (const auto pieces = TextUtil::SplitByUnit(text, 3)) {
      bool read = true;
      for (const std::string& piece : *pieces) {
        int32_t code = 0;
        int32_t roll = 0;
        // A repeated code would overwrite its roll in the map but stand twice in optionOrder, and
        // so count twice in the stats and the quality.
        if (!ReadOptionPiece(piece, code, roll) || !HasCurve(code) || options.count(code)) {
          eng::Log::Error("장비 옵션을 읽을 수 없어 새로 뽑습니다 : " + std::string(text));
          read = false;
          break;
        }
        AddOption(code, roll);
      }
      if (read) return;
    }
  }
  // Pieces added before a bad one do not survive, because RollOptions clears both containers
  // first.
  RollOptions(false);
}

void EquipItem::RollOptions(bool starter) {
  options.clear();
  optionOrder.clear();
  if (IsWeapon()) {
    bool assaultRifle = starter;
    if (!starter) {
      // The top of Range is excluded, so this gives types 1 to 4.
      weaponType = static_cast<WeaponType>(1 + RandomUtil::Range(0, 4));
      PickIcon();
      // The shotgun is turned into an assault rifle instead of being drawn again, so its share of
      // the draws goes to the rifle.
      if (weaponType == WeaponType::ShotGun && !TutorialLinks::IsCompleted(kNoShotGunStep))
        assaultRifle = true;
    }
    if (assaultRifle) {
      weaponType = WeaponType::AssaultRifle;
      // The icon must be drawn again for the new type: shotgun icons run to 28, rifle icons only
      // to 26.
      PickIcon();
    }
    for (int32_t code : baseWeaponOptions) AddOption(code, starter ? 5 : EquipStatCurve::RollQuality());
    // Grades 0 and 1 stop at the three base options. From grade 2 a fourth is drawn from 2 + 10 =
    // 12 candidates, none of which is a base code, so no code is added twice.
    if (grade < 2) return;
    std::vector<int32_t> candidates(weaponExtraOptions.begin(), weaponExtraOptions.end());
    candidates.insert(candidates.end(), extraOptionPool.begin(), extraOptionPool.end());
    const int32_t extra = RandomUtil::PickOne(candidates);
    AddOption(extra, EquipStatCurve::RollQuality());
    return;
  }
  for (int32_t code : armorBaseOptions) AddOption(code, EquipStatCurve::RollQuality());
  // Armour has three options at grades 0 and 1, four at 2 and 3, and five from 4. The two extras
  // must be distinct, and the pool shares no code with armorBaseOptions.
  if (grade >= 4) {
    for (int32_t code : RandomUtil::PickDistinct(extraOptionPool, 2))
      AddOption(code, EquipStatCurve::RollQuality());
  } else if (grade >= 2) {
    const int32_t code = RandomUtil::PickOne(extraOptionPool);
    AddOption(code, EquipStatCurve::RollQuality());
  }
}

void EquipItem::PickIcon() { DrawIcon(); }

// Const so that GetSlotIcon can fill in the mutable iconIndex on first display.
void EquipItem::DrawIcon() const {
  if (const IconInfo* icon = FindIcon(kind, weaponType)) iconIndex = RandomUtil::Range(1, icon->bound);
}

void EquipItem::RaiseUpgradeLevel() {
  if (upgradeLevel < MaxUpgradeLevel) ++upgradeLevel;
}

std::unique_ptr<EquipItem> EquipItem::Clone() const { return std::make_unique<EquipItem>(*this); }

double EquipItem::GetOptionValue(int32_t code) const {
  const double multiplier = Balance::GetUpgradeMultiplier(upgradeLevel);
  const auto option = options.find(code);
  if (option == options.end()) return 0;
  const int32_t roll = option->second;
  float value = 0;
  if (IsWeapon()) {
    const EquipStatCurve* curve = EquipStatCurve::GetWeaponCurve(code);
    const std::optional<float> factor = EquipStatCurve::GetWeaponFactor(weaponType, code);
    // HasCurve checks the curve only, so a factor missing for this weapon type first shows here;
    // the option then counts as 0.
    if (!curve || !factor) {
      eng::Log::Error("장비 옵션의 값을 구할 수 없습니다 : " + eng::ToText(code));
      return 0;
    }
    value = curve->GetValue(grade, level, roll) * *factor;
  } else {
    const EquipStatCurve* curve = EquipStatCurve::GetOptionCurve(code);
    if (!curve) {
      eng::Log::Error("장비 옵션의 값을 구할 수 없습니다 : " + eng::ToText(code));
      return 0;
    }
    value = curve->GetValue(grade, level, roll);
  }
  // Upgradeable codes are rounded to whole numbers after the multiplier, halves going to the even
  // neighbour: 12.5 gives 12 and 13.5 gives 14. The others ignore the upgrade level and keep one
  // decimal.
  if (ScalesWithUpgrade(code)) return eng::RoundHalfEven(multiplier * static_cast<double>(value));
  return eng::RoundHalfEven(static_cast<double>(value), 1);
}

StatValue EquipItem::GetOptionStat(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= optionOrder.size()) return StatValue::None();
  const int32_t code = optionOrder[static_cast<size_t>(index)];
  return StatValue(code, GetOptionValue(code));
}

std::vector<StatValue> EquipItem::GetOptionStats() const {
  std::vector<StatValue> stats;
  stats.reserve(optionOrder.size());
  for (size_t i = 0; i < optionOrder.size(); ++i) stats.push_back(GetOptionStat(static_cast<int32_t>(i)));
  return stats;
}

int32_t EquipItem::GetOptionQuality() const {
  if (optionOrder.empty()) return 0;
  int32_t sum = 0;
  // Adding 1 maps rolls 0 to 9 onto 1 to 10 points, so the result runs from 10 to 100. Rolls 5, 5
  // and 6 give 6 + 6 + 7 = 19, and 1900 / 30 = 63.
  for (int32_t code : optionOrder) sum += options.at(code) + 1;
  return sum * 100 / (static_cast<int32_t>(optionOrder.size()) * 10);
}

std::array<ItemAmount, 2> EquipItem::GetUpgradeCost() const {
  return Balance::GetUpgradeCost(upgradeLevel, level);
}

double EquipItem::GetUpgradeSuccessPercent() const { return Balance::GetUpgradeSuccessPercent(upgradeLevel); }

double EquipItem::GetUpgradeSalePrice() const { return Balance::GetUpgradeSalePrice(upgradeLevel); }

const GradeInfo& EquipItem::GetGradeStyle() const { return GradeInfo::Get(grade); }

std::string EquipItem::GetSlotText() const { return GetGradeStyle().name; }

eng::SpritePtr EquipItem::GetSlotIcon() const {
  AtlasRegistry& atlases = AtlasRegistry::Instance();
  if (!FindIcon(kind, weaponType)) return atlases.DefaultSprite();
  // Drawn once and kept, so later calls show the same picture and the number is saved with the
  // item.
  if (iconIndex == -1) DrawIcon();
  return atlases.GetSprite(AtlasRegistry::AtlasCode_EquipItem, GetIconName());
}

eng::Color EquipItem::GetSlotColor() const { return GetGradeStyle().TopLeftColor(); }

std::string EquipItem::GetIconName() const {
  const IconInfo* icon = FindIcon(kind, weaponType);
  return icon ? eng::Format(icon->pattern, iconIndex) : std::string();
}

std::vector<std::string> EquipItem::IconNames() {
  // The set drops the names kRifle and kOtherWeapon have in common. It also sorts them as text, so
  // "rifle_10" comes before "rifle_2".
  std::set<std::string> names;
  std::vector<const IconInfo*> icons = {&kRifle, &kShotGun, &kSniper, &kBazooka, &kOtherWeapon};
  for (const IconInfo& icon : kArmour) icons.push_back(&icon);
  for (const IconInfo* icon : icons)
    for (int32_t index = 1; index < icon->bound; ++index) names.insert(eng::Format(icon->pattern, index));
  return {names.begin(), names.end()};
}

// The caller must make sure the code is not present yet; otherwise optionOrder would list it
// twice.
void EquipItem::AddOption(int32_t code, int32_t roll) {
  options[code] = roll;
  optionOrder.push_back(code);
}

bool EquipItem::HasCurve(int32_t code) const {
  return IsWeapon() ? EquipStatCurve::GetWeaponCurve(code) != nullptr
                    : EquipStatCurve::GetOptionCurve(code) != nullptr;
}

}  // namespace game
