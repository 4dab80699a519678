/*
 * Turns elapsed time into energy units, while the wallet holds the amount. Using a unit from full
 * energy starts the clock through the wallet's change event, the once-a-second check turns whole
 * intervals into inserts, and an insert that reaches the maximum stops the clock through the same
 * event. The clock is the only state saved here.
 */
#include "game/data/items/ModeEnergy.h"

#include "engine/text/Convert.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/TextUtil.h"

namespace game {

ModeEnergy::ModeEnergy(int32_t itemCode) : itemCode(itemCode) {
  GameEvents::Get().onItemChanged.AddListener(
      itemCode, eng::Callback<ItemChange>::Bind<&ModeEnergy::OnEnergyChanged>(this), false);
}

void ModeEnergy::LoadEnergy(const std::string& text) {
  start_pending_ = false;
  if (text.empty()) {
    // A new player: full once the wallet has been loaded in this frame.
    if (JCoroutineManager* tasks = JCoroutineManager::Instance())
      tasks->AddOnEventAfterFrame(eng::Bind<&ModeEnergy::FillToMax>(this));
  } else {
    lastChargeTime = TimeUtil::ParseSaveText(text);
  }
  if (JTimeManager* time = JTimeManager::Instance())
    time->onEventSecond.Add(eng::Bind<&ModeEnergy::OnSecond>(this));
}

std::string ModeEnergy::SaveEnergy() const { return TimeUtil::ToSaveText(lastChargeTime); }

std::string ModeEnergy::EntryText(int32_t number) const {
  return eng::Format("{0}_{1}", number, SaveEnergy());
}

std::optional<int32_t> ModeEnergy::LoadEntry(std::string_view entry) {
  // The clock text is joined with dashes, so splitting at underscores leaves it whole in the
  // second part.
  const std::vector<std::string_view> parts = TextUtil::Split(entry, '_');
  const std::optional<int32_t> number = parts.size() >= 2 ? eng::ParseInt32(parts[0]) : std::nullopt;
  LoadEnergy(number ? std::string(parts[1]) : std::string());
  return number;
}

double ModeEnergy::GetAmount() const { return InventoryManager::Instance().GetEntry(itemCode)->GetAmount(); }

eng::TimeSpan ModeEnergy::GetElapsed() const { return TimeUtil::Now() - lastChargeTime; }

bool ModeEnergy::UseOne() { return InventoryManager::Instance().Use(ItemAmount(itemCode, 1, false)); }

void ModeEnergy::FillToMax() {
  const double amount = GetAmount();
  if (amount < maxEnergy) {
    InventoryManager::Instance().Insert(ItemAmount(itemCode, maxEnergy - amount, false));  // stops the clock
  } else {
    // When the energy is already full there is no insert, hence no change event to stop the clock.
    lastChargeTime = TimeUtil::farFuture();
  }
}

void ModeEnergy::Charge(int32_t n) {
  // Caps what a long absence pays: at 3 energy, n = 40 inserts only the missing 2.
  if (GetAmount() + n >= maxEnergy) {
    FillToMax();
    return;
  }
  // What is left of the elapsed time beyond whole intervals counts toward the next unit.
  lastChargeTime += eng::TimeSpan::FromMinutes(static_cast<double>(n) * kChargeMinutes);
  InventoryManager::Instance().Insert(ItemAmount(itemCode, n, false));
}

void ModeEnergy::OnSecond() {
  // Before the server time is known Now is near year 1: a clock measured against it would pay out
  // thousands of years at once when the real time arrives.
  if (!TimeUtil::IsTimeSet()) return;
  if (start_pending_) {
    start_pending_ = false;
    // The start noted earlier came from an unset game clock, so charging counts from this tick
    // instead.
    lastChargeTime = TimeUtil::Now();
    return;
  }
  const double minutes = GetElapsed().TotalMinutes();
  // A stopped clock gives a negative elapsed time and leaves here too, so full energy needs no
  // check of its own.
  if (minutes < kChargeMinutes) return;
  // 27 minutes give 27 / 10 = 2 units; Charge moves the clock on by 20 minutes and 7 stay counted.
  Charge(eng::ToInt32(minutes) / kChargeMinutes);
}

void ModeEnergy::OnEnergyChanged(ItemChange change) {
  const double amount = change.entry ? change.entry->GetAmount() : GetAmount();
  // Only a stopped clock is started: going from 5 to 4 starts it, while going from 4 to 3 keeps
  // the progress toward the next unit.
  if (change.result == ItemChangeResult::USE && lastChargeTime >= TimeUtil::farFuture() &&
      amount < maxEnergy) {
    lastChargeTime = TimeUtil::Now();
    start_pending_ = !TimeUtil::IsTimeSet();
  } else if (change.result == ItemChangeResult::INSERT && amount >= maxEnergy) {
    lastChargeTime = TimeUtil::farFuture();
    start_pending_ = false;
  }
}

}  // namespace game
