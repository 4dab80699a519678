#pragma once
// StorageFaults: makes a data folder's reads and writes fail on purpose while it lives, as if the system
// had refused them with the error given, and records the write stages it saw.
#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataFolder.h"

namespace eng {

class StorageFaults : public StorageFaultHook {
 public:
  // Installs itself on the folder; the destructor removes it.
  explicit StorageFaults(DataFolder& folder);
  ~StorageFaults() override;
  StorageFaults(const StorageFaults&) = delete;
  StorageFaults& operator=(const StorageFaults&) = delete;

  // Every later write fails at each stage the predicate picks; an empty predicate fails none.
  void FailWrites(std::function<bool(WriteStage)> pick, int error = EIO);
  void FailWritesAt(WriteStage stage, int error = EIO);
  // Opening the named file fails until cleared.
  void FailReads(std::string name, int error = EACCES);
  void Clear();

  // Every write stage asked about, in order.
  const std::vector<WriteStage>& stagesSeen() const { return stages_seen_; }

  int BeforeWrite(WriteStage stage, std::string_view name) override;
  int BeforeRead(std::string_view name) override;

 private:
  DataFolder& folder_;
  std::function<bool(WriteStage)> write_pick_;
  int write_error_ = EIO;
  std::map<std::string, int, std::less<>> read_errors_;
  std::vector<WriteStage> stages_seen_;
};

}  // namespace eng
