#pragma once
// The fuzz targets keep their worlds for the process's life (the fuzzer never returns from its loop,
// so nothing is torn down); their data folders are removed at the process's exit instead.
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fuzz {

inline void RemoveAtExit(const std::filesystem::path& folder) {
  static std::vector<std::filesystem::path>* folders = [] {
    auto* list = new std::vector<std::filesystem::path>();
    std::atexit([] {
      std::error_code ignored;
      for (const auto& path : *folders) std::filesystem::remove_all(path, ignored);
    });
    return list;
  }();
  folders->push_back(folder);
}

}  // namespace fuzz
