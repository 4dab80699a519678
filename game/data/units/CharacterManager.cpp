/*
 * Owns the squad's nine characters and turns their state into bonuses on the player, a total
 * damage figure and saved text. A change in any character's options leads back to ApplyAbilities,
 * which rebuilds the squad's whole contribution instead of patching it. Setup must come before
 * LoadData, since unit codes are resolved through the manager it stores; without it every slot
 * loads with no unit.
 */
#include "game/data/units/CharacterManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"

namespace game {

CharacterManager::CharacterManager() {
  characters.reserve(kSlotCount);
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    // Each character keeps the address of abilityLevel, which is declared before the characters
    // vector and therefore destroyed after it. Keep that declaration order.
    characters.push_back(std::make_unique<Character>(slot, &abilityLevel));
    characters.back()->options.changed.Add(eng::Bind<&CharacterManager::ApplyAbilities>(this));
  }
}

void CharacterManager::Setup(UnitManager& units) {
  units_ = &units;
  if (MoveAmountController* depth = PlayerLinks::Depth())
    depth->onBestDepthChanged.AddListener(
        eng::Callback<int32_t>::Bind<&CharacterManager::OnRecordDepth>(this));
  SaveFileRegistry::Of(SingletonWorld()).Register(this);
}

Character* CharacterManager::GetCharacter(int32_t slot) {
  if (slot < 0 || slot >= kSlotCount) return nullptr;
  return characters[static_cast<size_t>(slot)].get();
}

std::vector<Character*> CharacterManager::GetCharacters() {
  std::vector<Character*> list;
  list.reserve(characters.size());
  for (const auto& character : characters) list.push_back(character.get());
  return list;
}

// The previewed weapon is passed to each character, but it changes only the result of one whose
// unit has type Main.
double CharacterManager::GetTotalDps(AbilitySet* abilities, const EquipItem* previewWeapon) {
  if (!abilities) abilities = PlayerLinks::Abilities();
  if (!abilities) return 0;
  double total = 0;
  for (const auto& character : characters) total += character->GetDps(*abilities, previewWeapon);
  return total;
}

void CharacterManager::ApplyAbilities() {
  AbilitySet* abilities = PlayerLinks::Abilities();
  if (!abilities) return;
  // Clearing the source first makes the call repeatable; otherwise each run would stack the same
  // bonuses again.
  abilities->RemoveSource(CharacterSource);
  float move_speed = 0;
  for (const auto& character : characters) {
    if (character->IsLocked()) continue;
    abilities->AddStats(character->options.GetStatValues(), CharacterSource);
    if (character->unit) move_speed += character->unit->GetMoveSpeedShare();
  }
  // The shares are summed into one stat: units with 0.5 and 0.25 add a single 0.75.
  if (move_speed > 0) abilities->AddStat(StatValue(kMoveSpeedCode, move_speed), CharacterSource);
}

void CharacterManager::AdvanceAll(float seconds) {
  for (const auto& character : characters) character->advanceWeapon.Invoke(seconds);
}

// With one slot open, depth 5 opens slot 4; with two open, depth 100 opens slot 1, the lowest
// still locked. A single call opens at most one slot, however far the depth has jumped.
void CharacterManager::OnRecordDepth(int32_t depth) {
  const auto open = std::count_if(characters.begin(), characters.end(),
                                  [](const auto& character) { return !character->IsLocked(); });
  // The count is tested first because it also indexes UnlockDepths, which has no entry 9. With
  // testMaxValues on, every slot counts as open and the call ends here.
  if (open >= kSlotCount || depth < UnlockDepths[static_cast<size_t>(open)]) return;
  Character* next = nullptr;
  if (open == 1) {
    next = GetCharacter(EquipUnitTargetSlot);
  } else {
    for (const auto& character : characters) {
      if (character->IsLocked()) {
        next = character.get();
        break;
      }
    }
  }
  if (!next) return;
  next->SetLocked(false);
  // SetLocked is silent, so the event is raised by hand to let listeners notice the newly opened
  // slot.
  next->unitChanged.Invoke();
}

// Sets only the lock and the unit, leaving levels and options alone, so slot 0 must already be
// fresh or reset.
void CharacterManager::StartNewGame() {
  Character& first = *characters[0];
  first.SetLocked(false);
  first.SetUnit(units_ ? units_->GetUnit(0) : nullptr);
}

void CharacterManager::ResetCharacter(int32_t slot) {
  if (Character* character = GetCharacter(slot)) character->Reset();
}

// Writes slot numbers and character texts alternately in one flat list, 18 items for nine slots,
// which LoadData walks two at a time.
void CharacterManager::SaveData() {
  std::vector<std::string> items;
  items.reserve(characters.size() * 2);
  for (const auto& character : characters) {
    items.push_back(eng::ToText(character->index));
    items.push_back(character->ToText());
  }
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  registry.SetText(SaveKeys::Characters, TextUtil::JoinList(items));
  registry.SetText(SaveKeys::CharacterOptionLevel, abilityLevel.ToSaveText());
}

void CharacterManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  std::vector<int32_t> pending;
  // Slots still waiting for data. Each is removed when its text is read, which both rejects
  // duplicates and shows at the end which slots need a reset. With entries for slots 0, 0 and 12,
  // the first is read, the other two are skipped and slots 1 to 8 are reset.
  for (int32_t slot = 0; slot < kSlotCount; ++slot) pending.push_back(slot);

  const std::optional<std::vector<std::string>> list =
      TextUtil::ParseList(registry.GetText(SaveKeys::Characters));
  if (!list) {
    // A new player. On a later load in the same run the squad of the earlier one goes first.
    if (loaded_)
      for (int32_t slot = 0; slot < kSlotCount; ++slot) ResetCharacter(slot);
    StartNewGame();
  } else {
    const std::vector<std::string>& items = *list;
    bool first_read = false;
    for (size_t i = 0; i < items.size(); i += 2) {
      const std::optional<int32_t> slot = eng::ParseInt32(items[i]);
      if (!slot) {
        eng::Log::Error("캐릭터 슬롯을 읽을 수 없습니다 : " + items[i]);
        continue;
      }
      if (i + 1 >= items.size()) {
        eng::Log::Error("캐릭터 슬롯에 데이터가 없습니다 : " + items[i]);
        break;
      }
      auto it = std::find(pending.begin(), pending.end(), *slot);
      if (it == pending.end()) continue;  // outside 0 to 8, or read before
      pending.erase(it);
      // The slot is known to be valid here, because pending only ever holds 0 to 8.
      const bool read = GetCharacter(*slot)->LoadText(items[i + 1], units_);
      if (*slot == 0) first_read = read;
    }
    // Must run before the slot 0 fallback: a missing slot 0 is reset here, and StartNewGame then
    // opens it. The other way round, the reset would lock it again.
    for (int32_t slot : pending) ResetCharacter(slot);
    if (!first_read) {
      eng::Log::Error("메인 캐릭터 데이터가 없어 새로 시작합니다");
      StartNewGame();
    }
  }
  loaded_ = true;
  // Loading sets locks and units directly, so the bonuses are rebuilt once here from the final
  // squad.
  ApplyAbilities();
  abilityLevel.LoadSaveText(registry.GetText(SaveKeys::CharacterOptionLevel));
}

}  // namespace game
