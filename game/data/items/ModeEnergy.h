#pragma once
// The charging clock of a side mode's entry energy ("에너지"). The energy itself is the wallet's
// amount of the mode's item code (51 infinite mine, 52 golden temple, 53 block mode, 54 boss mode);
// this clock adds one unit every 10 minutes up to 5 and stands still (at farFuture) while the energy
// is full. The mode's manager owns one and keeps its clock in its own saved entry "{number}_{clock}".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/data/items/ItemChange.h"

namespace game {

class ModeEnergy : public eng::Lifetime {
 public:
  static constexpr int32_t maxEnergy = 5;
  static constexpr int32_t kChargeMinutes = 10;
  static eng::TimeSpan chargeInterval() { return eng::TimeSpan::FromMinutes(kChargeMinutes); }

  // Listens to the wallet's changes of the code from now on.
  explicit ModeEnergy(int32_t itemCode);

  // The empty text (a new player) fills the energy up after the frame; any other text is the clock
  // (unreadable: long past, so the first tick fills up). Either way the once-a-second check starts.
  void LoadEnergy(const std::string& text);
  // "yyyy-MM-dd-HH-mm-ss"
  std::string SaveEnergy() const;

  // The owning manager's entry: its number, "_", the clock.
  std::string EntryText(int32_t number) const;
  // Reads the manager's entry: the clock after the first "_" goes to LoadEnergy, or the empty text
  // when the entry is missing or its number is unreadable. The number, when there is one.
  std::optional<int32_t> LoadEntry(std::string_view entry);

  double GetAmount() const;
  // Now minus the clock; negative while the clock stands still.
  eng::TimeSpan GetElapsed() const;
  // Pays one unit; false (and the wallet's NOT_ENOUGH) when short.
  bool UseOne();
  // Tops the energy up to 5.
  void FillToMax();
  // Grants n units earned by time.
  void Charge(int32_t n);

  // The once-a-second check; nothing while the game clock has not been set.
  void OnSecond();
  void OnEnergyChanged(ItemChange change);

  int32_t itemCode;
  eng::DateTime lastChargeTime;

 private:
  // The clock started before the game clock was known; it restarts at the first known time.
  bool start_pending_ = false;
};

}  // namespace game
