#pragma once
// The best result of every floor the player has played (FloorRecord: the depth reached in the floor
// and the seconds the run had taken by then), the clock of the current run and the number of reborns
// ("환생"). The squad creates the manager, holds it as Record and registers it with the save-file
// registry. Keys 9 ("{rebornCount}_{runSeconds}") and 17 (list text of "{floor}_{depth}_{time}").
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/core/ObservableValue.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class FloorRecord : public eng::Lifetime {
 public:
  // The time of a floor with no record yet.
  static constexpr int32_t kNoTime = std::numeric_limits<int32_t>::max();

  // A floor below 1 or a depth outside 0..10000 is logged and stored all the same.
  FloorRecord(int32_t floor, int32_t depth, int32_t time);

  // Takes a deeper result, or an equally deep and faster one; another floor's result is refused
  // with a log.
  bool TryUpdate(int32_t floor, int32_t depth, int32_t time);
  float GetProgress() const { return static_cast<float>(depth) / 10000.0f; }
  bool IsEmpty() const { return time == kNoTime; }
  bool IsCleared() const { return depth > 9999; }

  int32_t floor;
  int32_t depth;
  int32_t time;
  // After each successful TryUpdate, and when a load changes the record.
  ActionList onChanged;
};

class RecordManager : public ISaveFile {
 public:
  RecordManager();

  // The floor's record, made empty when the floor has none; a floor below 1 means the current one.
  std::shared_ptr<FloorRecord> GetRecord(int32_t floor);
  // Offers the current floor and metres with the run clock to the current floor's record.
  void UpdateCurrentRecord();
  // Once per reborn: the run's result goes into its floor's record, the reborn is counted and the run
  // clock starts over.
  void CommitRun();
  // The floor's time drops to the run clock when that is lower; the depth stays and nothing is raised.
  void ImproveTime(int32_t floor);
  // The highest cleared floor; 0 when none is.
  int32_t GetDeepestClearedFloor() const;
  // The run clock stops one below FloorRecord::kNoTime, so a committed run never reads as no record.
  static constexpr int32_t kMaxRunSeconds = FloorRecord::kNoTime - 1;
  // Once a second: the run clock advances while isCounting is set, up to kMaxRunSeconds.
  void Tick();

  std::string CountersText() const;
  // Both counters back to 0 when either part is missing or no integer; the run seconds are held to
  // 0 .. kMaxRunSeconds.
  void LoadCounters(const std::string& text);
  std::string RecordsText() const;

  void SaveData() override;
  // The records keep their objects (screens hold them): every existing record is emptied first and
  // then filled from key 17. A damaged key 17 (an element short of three integers, a floor twice)
  // leaves no records at all.
  void LoadData() override;
  std::string ToString() const override { return "RecordManager"; }

  // In the order the floors were added.
  std::vector<std::shared_ptr<FloorRecord>> records;
  ObservableValue<int32_t> rebornCount{0};
  int32_t runSeconds = 0;
  // Set by the normal mine when a run starts; cleared by every mine reset and before an automatic reborn.
  bool isCounting = false;

 private:
  std::shared_ptr<FloorRecord> FindRecord(int32_t floor) const;
  void LoadRecords(const std::string& text);
};

}  // namespace game
