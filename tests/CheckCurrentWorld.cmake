# The current world is main-thread state for the app and the game's singleton bases: engine code
# other than World itself, and game code other than the singleton bases, takes its world from its
# component, system or caller (or through the singleton bases).
file(GLOB_RECURSE files ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
set(bad "")
foreach(f ${files})
  if(f MATCHES "/engine/scene/World\\.(h|cpp)$" OR f MATCHES "/game/core/JSingletonBehaviour\\.h$")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "World::Current|CurrentOrNull|MakeCurrent")
  if(lines)
    list(APPEND bad "${f}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "code reads the current world: ${bad}")
endif()
