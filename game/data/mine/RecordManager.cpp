/*
 * Turns a running clock and the player's current depth into one best result per floor. Tick
 * advances the clock, UpdateCurrentRecord offers clock and depth to the floor's record, and
 * CommitRun does so a last time before it restarts the clock. Records are shared objects that
 * outside holders may keep, so loading parses the whole text first, then rewrites the existing
 * objects and notifies their listeners last.
 */
#include "game/data/mine/RecordManager.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JTimeManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"

namespace game {

// --- FloorRecord ---

FloorRecord::FloorRecord(int32_t floor, int32_t depth, int32_t time)
    : floor(floor), depth(depth), time(time) {
  if (floor < 1) eng::Log::Error("기록할수 없는 층입니다 " + std::to_string(floor));
  if (depth < 0 || depth > 10000) eng::Log::Error("기록할수 없는 깊이입니다 " + std::to_string(depth));
}

bool FloorRecord::TryUpdate(int32_t floor_, int32_t depth_, int32_t time_) {
  if (floor_ != floor) {
    eng::Log::Error("기록을 갱신할 수 없습니다. 다른 층의 기록 입니다");
    return false;
  }
  // Depth decides first and time only breaks a tie: against 5000 in 300 seconds, 5000 in 280 is
  // taken and 4999 in 10 is refused. An empty record has depth 0 and kNoTime, so even depth 0 with
  // a real time replaces it.
  if (depth_ < depth || (depth_ == depth && time_ >= time)) return false;
  depth = depth_;
  time = time_;
  onChanged.Invoke();
  return true;
}

// --- RecordManager ---

RecordManager::RecordManager() {
  // Without a time manager at construction nothing is subscribed here, and the run clock stands
  // still unless Tick is called some other way.
  if (JTimeManager* time = JTimeManager::Instance())
    time->onEventSecond.Add(eng::Bind<&RecordManager::Tick>(this));
}

std::shared_ptr<FloorRecord> RecordManager::FindRecord(int32_t floor) const {
  for (const auto& record : records)
    if (record->floor == floor) return record;
  return nullptr;
}

std::shared_ptr<FloorRecord> RecordManager::GetRecord(int32_t floor) {
  if (floor < 1) {
    const MoveAmountController* depth = PlayerLinks::Depth();
    // Floor 1 stands in while no depth controller is linked.
    floor = depth ? depth->GetFloor() : 1;
  }
  if (auto found = FindRecord(floor)) return found;
  records.push_back(std::make_shared<FloorRecord>(floor, 0, FloorRecord::kNoTime));
  return records.back();
}

void RecordManager::UpdateCurrentRecord() {
  const MoveAmountController* depth = PlayerLinks::Depth();
  if (!depth) {
    eng::Log::Error("RecordManager : 현재 깊이를 알 수 없습니다");
    return;
  }
  GetRecord(depth->GetFloor())->TryUpdate(depth->GetFloor(), depth->GetMetres(), runSeconds);
}

void RecordManager::CommitRun() {
  // Must come before the clock is cleared, or the run would be recorded with time 0. The depth
  // controller must also still hold the finished run's floor and metres. When it is missing, the
  // reborn is counted and the clock restarts all the same.
  UpdateCurrentRecord();
  rebornCount.SetValue(rebornCount.Value() + 1);
  runSeconds = 0;
}

void RecordManager::ImproveTime(int32_t floor) {
  auto record = GetRecord(floor);
  // An empty record holds kNoTime, which is above kMaxRunSeconds, so the first run clock offered
  // is stored. onChanged is not raised.
  if (runSeconds < record->time) record->time = runSeconds;
}

int32_t RecordManager::GetDeepestClearedFloor() const {
  int32_t deepest = 0;
  for (const auto& record : records)
    if (record->IsCleared()) deepest = std::max(deepest, record->floor);
  return deepest;
}

void RecordManager::Tick() {
  if (isCounting && runSeconds < kMaxRunSeconds) ++runSeconds;
}

std::string RecordManager::CountersText() const {
  return eng::Format("{0}_{1}", rebornCount.Value(), runSeconds);
}

void RecordManager::LoadCounters(const std::string& text) {
  const std::vector<std::string_view> parts = TextUtil::Split(text, '_');
  const std::optional<int32_t> reborns = eng::ParseInt32(parts[0]);
  // "3_125" restores 3 reborns and 125 seconds; "3" alone has no second part and ends in the reset
  // below.
  const std::optional<int32_t> seconds = parts.size() >= 2 ? eng::ParseInt32(parts[1]) : std::nullopt;
  if (reborns) rebornCount.SetValue(*reborns);
  if (reborns && seconds) {
    runSeconds = std::clamp(*seconds, 0, kMaxRunSeconds);
    return;
  }
  rebornCount.Reset();
  runSeconds = 0;
}

std::string RecordManager::RecordsText() const {
  std::vector<std::string> elements;
  elements.reserve(records.size());
  for (const auto& r : records) elements.push_back(eng::Format("{0}_{1}_{2}", r->floor, r->depth, r->time));
  return TextUtil::JoinList(elements);
}

void RecordManager::SaveData() {
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  registry.SetText(SaveKeys::Record, CountersText());
  registry.SetText(SaveKeys::FloorRecords, RecordsText());
}

void RecordManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  LoadCounters(registry.GetText(SaveKeys::Record));
  LoadRecords(registry.GetText(SaveKeys::FloorRecords));
}

void RecordManager::LoadRecords(const std::string& text) {
  struct Saved {
    int32_t floor, depth, time;
  };
  // Elements are collected here before any record is touched, so damage found late in the text
  // cannot leave old and new results mixed.
  std::vector<Saved> saved;
  bool damaged = false;
  if (const auto list = TextUtil::ParseList(text)) {
    std::set<int32_t> floors;
    for (const std::string& element : *list) {
      const std::vector<std::string_view> parts = TextUtil::Split(element, '_');
      std::optional<int32_t> floor, depth, time;
      if (parts.size() >= 3) {
        floor = eng::ParseInt32(parts[0]);
        depth = eng::ParseInt32(parts[1]);
        time = eng::ParseInt32(parts[2]);
      }
      // The floor is inserted only once all three numbers have parsed; a failed insert means the
      // floor came earlier in the list.
      if (!floor || !depth || !time || !floors.insert(*floor).second) {
        eng::Log::Error("RecordManager : 읽을 수 없는 층 기록 " + element);
        damaged = true;
        break;
      }
      saved.push_back({*floor, *depth, *time});
    }
  }

  // Screens hold the records: the old ones are emptied in place and told, never swapped.
  const std::vector<std::shared_ptr<FloorRecord>> previous = records;
  for (const auto& record : previous) {
    record->depth = 0;
    record->time = FloorRecord::kNoTime;
  }
  if (damaged) {
    // Holders keep their emptied objects, but these are no longer in the list: the next GetRecord
    // for such a floor makes a new one.
    records.clear();
  } else {
    for (const Saved& s : saved) {
      // Reusing the object keeps its holders and listeners attached. A floor absent from the save
      // stays listed, with depth 0 and kNoTime.
      if (auto existing = FindRecord(s.floor)) {
        existing->depth = s.depth;
        existing->time = s.time;
      } else {
        records.push_back(std::make_shared<FloorRecord>(s.floor, s.depth, s.time));
      }
    }
  }
  // Raised last so that listeners read the final values. The loop runs over the copied list, so a
  // listener may add records through GetRecord without disturbing it.
  for (const auto& record : previous) record->onChanged.Invoke();
}

}  // namespace game
