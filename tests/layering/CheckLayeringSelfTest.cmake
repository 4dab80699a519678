# The layering check run on small trees of its own: it must pass a clean data layer and the exceptions
# listed, and fail on an upward include not listed, on a stale line and on a line given twice; and for
# the counts between game/ folders, on a count risen or fallen, a pair twice or malformed, and a
# folder with no rank.
# Run with -DCHECK=<CheckLayering.cmake> -DWORK=<an empty folder of its own>.
cmake_minimum_required(VERSION 3.20)  # if(IN_LIST), empty list elements kept

# Each case, its fields split by ",": a name, the expected outcome (pass, or a text the failure must
# show), the data file's includes, the allow-list lines and the folder counts (each joined by "|").
set(bag "game/data/items/Bag.cpp")
set(cases
    "clean,pass,engine/core/Log.h|game/core/Singleton.h|game/data/items/Item.h|game/network/IGameServer.h,,"
    "listed exception,pass,game/ui/Screen.h,${bag} game/ui/Screen.h,game/data game/ui 1"
    "commented include,pass,// #include \"game/ui/Screen.h\",,"
    "new upward include,reaches above itself: ${bag} includes game/ui/Screen.h,game/ui/Screen.h,,"
    "upward include of the app,reaches above itself: ${bag} includes app/Run.h,app/Run.h,,"
    "stale line,stale line in,game/core/Singleton.h,${bag} game/managers/Old.h,"
    "line twice,a line twice,game/ui/Screen.h,${bag} game/ui/Screen.h|${bag} game/ui/Screen.h,game/data game/ui 1"
    "folder count risen,upward includes risen: game/data -> game/ui has 2,game/ui/Screen.h|game/ui/Panel.h,\
${bag} game/ui/Screen.h|${bag} game/ui/Panel.h,game/data game/ui 1"
    "unlisted folder pair,upward includes risen: game/data -> game/ui has 1,game/ui/Screen.h,\
${bag} game/ui/Screen.h,"
    "folder count fallen,stale count in,game/ui/Screen.h,${bag} game/ui/Screen.h,game/data game/ui 2"
    "downward pair listed,lower it to 0,game/core/Singleton.h,,game/ui game/data 3"
    "folder pair twice,a pair twice,game/ui/Screen.h,${bag} game/ui/Screen.h,game/data game/ui 1|game/data game/ui 1"
    "folder line malformed,not \"game/<from> game/<to> <count>\",game/core/Singleton.h,,data ui many"
    "folder with no rank,no rank in game_order,game/extras/Tool.h,${bag} game/extras/Tool.h,")

set(failures "")
set(n 0)
foreach(c ${cases})
  string(REPLACE "," ";" fields "${c}")
  list(APPEND fields "" "")  # empty trailing fields: no allow list, no folder counts
  list(GET fields 0 name)
  list(GET fields 1 outcome)
  list(GET fields 2 includes)
  list(GET fields 3 allow)
  list(GET fields 4 folders)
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
  string(REPLACE "|" "\n" folders_text "${folders}")
  file(WRITE ${root}/folders "# counts\n${folders_text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DALLOW=${root}/allow -DFOLDERS=${root}/folders
                  -P ${CHECK}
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
