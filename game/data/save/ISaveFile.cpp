/*
 * Gives a save owner its default log text, the demangled name of its dynamic type, or the mangled
 * name if demangling fails.
 */
#include "game/data/save/ISaveFile.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace game {

std::string ISaveFile::ToString() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates the buffer with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace game
