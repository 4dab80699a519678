/*
 * Answers a data folder's fault hook: a call returns 0 when no fault applies, otherwise the error
 * code to fail with. The folder must outlive this object, because the destructor still calls it.
 */
#include "engine/testing/StorageFaults.h"

#include <utility>

namespace eng {

StorageFaults::StorageFaults(DataFolder& folder) : folder_(folder) { folder_.SetFaultHook(this); }

StorageFaults::~StorageFaults() { folder_.SetFaultHook(nullptr); }

void StorageFaults::FailWrites(std::function<bool(WriteStage)> pick, int error) {
  write_pick_ = std::move(pick);
  write_error_ = error;
}

void StorageFaults::FailWritesAt(WriteStage stage, int error) {
  FailWrites([stage](WriteStage s) { return s == stage; }, error);
}

void StorageFaults::FailReads(std::string name, int error) { read_errors_[std::move(name)] = error; }

void StorageFaults::Clear() {
  write_pick_ = nullptr;
  read_errors_.clear();
}

int StorageFaults::BeforeWrite(WriteStage stage, std::string_view) {
  // Recorded before the predicate is asked, so stages that then fail are in the list too.
  stages_seen_.push_back(stage);
  return write_pick_ && write_pick_(stage) ? write_error_ : 0;
}

int StorageFaults::BeforeRead(std::string_view name) {
  const auto it = read_errors_.find(name);
  return it == read_errors_.end() ? 0 : it->second;
}

}  // namespace eng
