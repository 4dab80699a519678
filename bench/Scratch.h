#pragma once
// Scratch folders and files of a benchmark process: named with the process id, so two benchmarks (or
// two copies of one) running at once never write into each other's saves, and removed when the
// process exits.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

class ScratchPaths {
 public:
  ~ScratchPaths() {
    std::error_code ignored;
    for (const auto& path : paths_) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path Add(const std::string& name) {
    paths_.push_back(std::filesystem::temp_directory_path() /
                     ("delvarin-bench-" + name + "-" + std::to_string(::getpid())));
    return paths_.back();
  }

 private:
  std::vector<std::filesystem::path> paths_;
};

// temp/delvarin-bench-<name>-<pid>. The list is made at the first call, before any run that uses a
// path from it, so it is removed after those runs have gone at exit.
inline std::filesystem::path ScratchPath(const std::string& name) {
  static ScratchPaths paths;
  return paths.Add(name);
}

}  // namespace bench
