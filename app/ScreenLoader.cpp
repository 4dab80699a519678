#include <dlfcn.h>

#include <filesystem>

#include "app/Screen.h"

namespace app {

std::unique_ptr<Screen> OpenScreen(const ScreenConfig& config, std::string* error) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path module = (ec ? std::filesystem::path(".") : exe.parent_path()) / kScreenModule;
  // Kept loaded for the rest of the process: the screen's code runs until the end of the run.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) *error = std::string("cannot load the screen module: ") + dlerror();
    return nullptr;
  }
  auto open = reinterpret_cast<OpenScreenFunction>(dlsym(handle, kOpenScreenSymbol));
  if (!open) {
    if (error) *error = std::string("the screen module has no entry point: ") + dlerror();
    return nullptr;
  }
  return std::unique_ptr<Screen>(open(config, error));
}

}  // namespace app
