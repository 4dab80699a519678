# The layering check run on small trees of its own: it must pass a clean data layer and the exceptions
# listed, and fail on an upward include not listed, on a stale line and on a line given twice.
# Run with -DCHECK=<CheckLayering.cmake> -DWORK=<an empty folder of its own>.
cmake_minimum_required(VERSION 3.20)  # if(IN_LIST), empty list elements kept

# Each case, its fields split by ",": a name, the expected outcome (pass, or a text the failure must
# show), the data file's includes and the allow-list lines (each joined by "|").
set(cases
    "clean,pass,engine/core/Log.h|game/core/Singleton.h|game/data/items/Item.h|game/network/IGameServer.h,"
    "listed exception,pass,game/ui/Screen.h,game/data/items/Bag.cpp game/ui/Screen.h"
    "commented include,pass,// #include \"game/ui/Screen.h\","
    "new upward include,reaches above itself: game/data/items/Bag.cpp includes game/ui/Screen.h,game/ui/Screen.h,"
    "upward include of the app,reaches above itself: game/data/items/Bag.cpp includes app/Run.h,app/Run.h,"
    "stale line,stale line in,game/core/Singleton.h,game/data/items/Bag.cpp game/managers/Old.h"
    "line twice,a line twice,game/ui/Screen.h,game/data/items/Bag.cpp game/ui/Screen.h|game/data/items/Bag.cpp game/ui/Screen.h")

set(failures "")
set(n 0)
foreach(c ${cases})
  string(REPLACE "," ";" fields "${c}")
  list(APPEND fields "")  # an empty allow list is a trailing empty field
  list(GET fields 0 name)
  list(GET fields 1 outcome)
  list(GET fields 2 includes)
  list(GET fields 3 allow)
  math(EXPR n "${n} + 1")
  set(root ${WORK}/case${n})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/engine/core ${root}/game/data/items)
  file(WRITE ${root}/engine/core/Log.h "#pragma once\n")
  set(text "#include <vector>\n")
  string(REPLACE "|" ";" include_list "${includes}")
  foreach(i ${include_list})
    if(i MATCHES "^//")
      string(APPEND text "${i}\n")
    else()
      string(APPEND text "#include \"${i}\"\n")
    endif()
  endforeach()
  file(WRITE ${root}/game/data/items/Bag.cpp "${text}")
  string(REPLACE "|" "\n" allow_text "${allow}")
  file(WRITE ${root}/allow "# exceptions\n${allow_text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DALLOW=${root}/allow -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(outcome STREQUAL "pass")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${name}: failed where it should pass:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    list(APPEND failures "${name}: passed where it should fail with \"${outcome}\"")
  else()
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${err}")
    string(FIND "${flat}" "${outcome}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: failed without \"${outcome}\":\n${err}")
    endif()
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
