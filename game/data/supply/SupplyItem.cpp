/*
 * Keeps the count and level of one supply item and derives its effects from them. Adding pieces
 * and levelling up change the stored fields and then announce the item code, while loading,
 * resetting and UseCount change them silently. The effects multiply the kind's base value by a
 * factor for the level as GetLevel reports it, but costs and saving use the stored level.
 */
#include "game/data/supply/SupplyItem.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/GameConfig.h"
#include "game/data/save/TextUtil.h"
#include "game/data/supply/SupplyItemKind.h"

namespace game {

namespace {
struct SupplyItemEvents {
  ListenerEvent<int32_t> changed;
};
}  // namespace

SupplyItem::SupplyItem(int32_t kind_, int32_t grade_, int32_t index_)
    : kind(kind_), grade(grade_), index(index_) {}

ListenerEvent<int32_t>& SupplyItem::supplyItemChanged() {
  return Singleton<SupplyItemEvents>::Instance().changed;
}

// Grade 2, index 3 is announced as 23. The kind is not part of the code, so items of different
// kinds share it.
void SupplyItem::AnnounceChange() const {
  if (SupplyItemEvents* events = Singleton<SupplyItemEvents>::InstanceOrNull())
    events->changed.Invoke(index + grade * 10);
}

int32_t SupplyItem::GetLevel() const { return GameConfig::Get().testMaxValues ? MaxLevel : level; }

bool SupplyItem::CanLevelUp() const {
  // The level is tested first because it indexes the six costs; at level 6 there is no entry left.
  return level >= 0 && level < MaxLevel && count >= levelUpCosts[static_cast<size_t>(level)];
}

std::string SupplyItem::GetName() const { return GetKind().GetItemName(grade, index); }

const SupplyItemKind& SupplyItem::GetKind() const { return SupplyItemKind::GetKind(kind); }

// Levels outside the table are held to its ends. Level 3 gives 6, so a base value of 10 becomes an
// effect of 60.
double SupplyItem::GetLevelMultiplier() const {
  const int32_t read = GetLevel();
  if (read <= 1) return 1;
  if (read >= MaxLevel) return levelMultipliers.back();
  return levelMultipliers[static_cast<size_t>(read)];
}

double SupplyItem::GetEquipEffect() const {
  return GetLevelMultiplier() * GetKind().GetEquipValue(grade, index);
}

double SupplyItem::GetOwnedEffect() const {
  return GetLevelMultiplier() * GetKind().GetOwnedValue(grade, index);
}

void SupplyItem::AddCount(int32_t n) {
  if (n <= 0) return;
  // A count near the 32-bit limit stays there rather than wrapping.
  count = n > INT32_MAX - count ? INT32_MAX : count + n;
  // Five pieces for a new item leave count 4 and level 1.
  if (level == 0) {
    count -= 1;
    level = 1;
  }
  AnnounceChange();
}

bool SupplyItem::UseCount(int32_t n) {
  if (n < 0 || count < n) return false;
  count -= n;
  return true;
}

void SupplyItem::LevelUp() {
  if (!CanLevelUp()) return;
  // Paid before the level rises, since the cost belongs to the old level: level 2 with 40 pieces
  // pays 30 and becomes level 3 with 10.
  count -= levelUpCosts[static_cast<size_t>(level)];
  level += 1;
  AnnounceChange();
}

void SupplyItem::ResetProgress() {
  count = 0;
  level = 0;
}

std::string SupplyItem::ToSaveText() const { return eng::Format("{0}_{1}", count, level); }

void SupplyItem::LoadSaveText(std::string_view text) {
  std::array<std::string_view, 2> parts;
  std::optional<int32_t> read_count;
  std::optional<int32_t> read_level;
  if (TextUtil::SplitFirst(text, '_', parts)) {
    read_count = eng::ParseInt32(parts[0]);
    read_level = eng::ParseInt32(parts[1]);
  }
  // Both numbers are checked before either is stored, so a bad text never leaves half a state:
  // "12_3" loads as it stands, "12_9" resets both.
  if (!read_count || !read_level || *read_count < 0 || *read_level < 0 || *read_level > MaxLevel) {
    ResetProgress();
    return;
  }
  count = *read_count;
  level = *read_level;
}

eng::SpritePtr SupplyItem::GetSlotIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_Relic, GetIconName());
}

std::string SupplyItem::GetIconName() const {
  return eng::Format("{0}_{1}_{2}", GetKind().kindName.english, GetGradeStyle().name, index);
}

}  // namespace game
