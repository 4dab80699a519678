# Runs of the delvarin executable, checked on their exit code and their output. Every scenario works in
# a fresh folder under WORK, removed first. cmake -DEXE=... -DWORK=... -DSCENARIO=... -P AppRuns.cmake

# Runs delvarin with the given arguments; sets <prefix>_RC, <prefix>_OUT and <prefix>_ERR.
function(run_delvarin prefix)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${prefix}_RC "${rc}" PARENT_SCOPE)
  set(${prefix}_OUT "${out}" PARENT_SCOPE)
  set(${prefix}_ERR "${err}" PARENT_SCOPE)
endfunction()

function(expect_rc prefix want)
  if(NOT "${${prefix}_RC}" STREQUAL "${want}")
    message(FATAL_ERROR "${prefix}: exit code ${${prefix}_RC}, expected ${want}\n${${prefix}_OUT}\n${${prefix}_ERR}")
  endif()
endfunction()

function(expect_output prefix)
  foreach(pattern ${ARGN})
    if(NOT "${${prefix}_OUT}" MATCHES "${pattern}")
      message(FATAL_ERROR "${prefix}: no output line matching \"${pattern}\"\n${${prefix}_OUT}\n${${prefix}_ERR}")
    endif()
  endforeach()
endfunction()

# The run printed nothing but one error line, which matches the pattern.
function(expect_one_error_line prefix pattern)
  string(REGEX REPLACE "\n$" "" err "${${prefix}_ERR}")
  if(NOT "${${prefix}_OUT}" STREQUAL "" OR err MATCHES "\n" OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${prefix}: expected one line matching \"${pattern}\", got:\n${${prefix}_OUT}${${prefix}_ERR}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)

if(SCENARIO STREQUAL "short_run")
  # A fresh folder: the boot, a new player's play time, a minute of play and the save.
  run_delvarin(run --minutes 1 --seed 7 --data ${data})
  expect_rc(run 0)
  expect_output(run "device clock starts at 2024-01-01 03:59:00\n" "boot finished: scene Login\n"
                "login: signed in\nsave loaded: 광산 1층 - 0m \\| 최고기록 1층 - 0m \\| coins 0 \\| play time \\[0:0\\]\n"
                "scene Mine\n" "progress 1: 광산 [0-9]+층 - [0-9]+m \\| [^\n]+ \\| coins [0-9,]+ \\| fever [0-9]+ \\| soul stones [0-9,]+ \\| quest ([0-9]+ [0-9]+/[0-9]+|-) \\| play time \\[0:59\\]\n"
                "saved: play time \\[0:59\\] at 2024-01-01 03:59:59\n"
                "summary: 1 game minutes, 3600 frames in [0-9.]+ s of wall time \\([0-9]+ frames per second\\), [0-9]+ objects alive, peak memory [0-9.]+ MB, quests claimed [0-9]+, longest wait: quest [0-9]+ for [0-9.]+ game minutes\n")
  if("${run_OUT}" MATCHES "back key|popup")
    message(FATAL_ERROR "the run still plays a demonstration popup:\n${run_OUT}")
  endif()
  if(NOT EXISTS ${data}/LocalPlayerData.dat)
    message(FATAL_ERROR "no save written")
  endif()

elseif(SCENARIO STREQUAL "second_run")
  # The second run continues the play time, and its clock starts after the first run's save.
  run_delvarin(first --minutes 1 --seed 7 --data ${data})
  expect_rc(first 0)
  string(REGEX MATCH "saved: play time [^ ]+ at ([0-9: -]+)\n" _ "${first_OUT}")
  set(saved_at "${CMAKE_MATCH_1}")
  run_delvarin(second --minutes 1 --seed 7 --data ${data})
  expect_rc(second 0)
  expect_output(second "save loaded: [^\n]* play time \\[0:59\\]\n" "saved: play time \\[1:58\\]")
  string(REGEX MATCH "device clock starts at ([0-9: -]+)\n" _ "${second_OUT}")
  set(started_at "${CMAKE_MATCH_1}")
  if(saved_at STREQUAL "" OR NOT started_at STRGREATER saved_at)
    message(FATAL_ERROR "the second run's clock starts at '${started_at}', not after the save at '${saved_at}'")
  endif()

elseif(SCENARIO STREQUAL "resumed_mine")
  # Two runs of two game minutes on one folder: the second loads what the first saved (its last
  # progress line) and goes on from there.
  run_delvarin(first --minutes 2 --seed 7 --data ${data})
  expect_rc(first 0)
  string(REGEX MATCH "progress 2: ([^\n]+) \\| fever [0-9]+ \\| soul stones [0-9,]+ \\| quest [0-9/ -]+ \\| play time \\[1:59\\]\n" _ "${first_OUT}")
  set(first_end "${CMAKE_MATCH_1}")
  if(first_end STREQUAL "")
    message(FATAL_ERROR "first: no progress line for minute 2\n${first_OUT}")
  endif()
  # The squad dug: metres and coins above 0, and the starter gear worn.
  if(NOT first_end MATCHES "^광산 [0-9]+층 - [1-9][0-9]*m .* coins [1-9]")
    message(FATAL_ERROR "first: nothing dug in two minutes: '${first_end}'")
  endif()
  expect_output(first "equipment: opened 7 boxes, wearing 7 items\n")
  run_delvarin(second --minutes 2 --seed 7 --data ${data})
  expect_rc(second 0)
  string(FIND "${second_OUT}" "save loaded: ${first_end} | play time [1:59]\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "second: does not load '${first_end}'\n${second_OUT}")
  endif()
  expect_output(second "scene Mine\n" "progress 2: " "saved: play time \\[3:58\\]")

elseif(SCENARIO STREQUAL "one_seed_one_save")
  # Two fresh folders, one seed: the same bytes saved, the same installation id.
  foreach(n 1 2)
    run_delvarin(run${n} --minutes 1 --seed 7 --data ${WORK}/data${n})
    expect_rc(run${n} 0)
    string(REGEX MATCHALL "progress [^\n]+\n" progress${n} "${run${n}_OUT}")
  endforeach()
  if(NOT progress1 STREQUAL progress2 OR progress1 STREQUAL "")
    message(FATAL_ERROR "one seed, two progress outputs:\n${progress1}\n${progress2}")
  endif()
  foreach(file LocalPlayerData.dat device-id)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/data1/${file} ${WORK}/data2/${file}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      message(FATAL_ERROR "${file} differs between two runs of one seed")
    endif()
  endforeach()

elseif(SCENARIO STREQUAL "unknown_option")
  # An unknown option and a bad value: the reason and the usage, exit code 2, nothing played.
  foreach(row "--bogus|unknown option: --bogus" "--minutes;x|--minutes needs a number")
    string(REPLACE "|" ";" row "${row}")
    list(GET row -1 reason)
    list(REMOVE_AT row -1)
    run_delvarin(run ${row} --data ${data})
    expect_rc(run 2)
    if(NOT "${run_ERR}" MATCHES "${reason}" OR NOT "${run_ERR}" MATCHES "Usage" OR EXISTS ${data})
      message(FATAL_ERROR "${row}: no reason or usage, or something was played: ${run_ERR}")
    endif()
  endforeach()

elseif(SCENARIO STREQUAL "unusable_data_folder")
  # Each is refused before anything is played, with one line and exit code 1.
  file(WRITE ${WORK}/a-file "x")
  string(REPEAT "n" 300 long_name)
  set(rows "a file|${WORK}/a-file" "a device|/dev/null" "a name too long|${WORK}/${long_name}"
           "a folder under a file|${WORK}/a-file/sub" "a folder the system keeps|/sys")
  foreach(row ${rows})
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 folder)
    run_delvarin(run --minutes 1 --data ${folder})
    if(NOT run_RC EQUAL 1)
      message(FATAL_ERROR "${name}: exit code ${run_RC}\n${run_OUT}${run_ERR}")
    endif()
    expect_one_error_line(run "^delvarin: the data folder cannot be used: ")
  endforeach()

elseif(SCENARIO STREQUAL "locked_data_folder")
  # flock(1) holds the folder's lock while a second run tries it.
  file(MAKE_DIRECTORY ${data})
  execute_process(COMMAND flock ${data}/run.lock ${EXE} --minutes 1 --data ${data}
                  RESULT_VARIABLE run_RC OUTPUT_VARIABLE run_OUT ERROR_VARIABLE run_ERR)
  expect_rc(run 1)
  expect_one_error_line(run "^delvarin: the data folder \"[^\"]+\" is in use by another run$")
  if(EXISTS ${data}/LocalPlayerData.dat)
    message(FATAL_ERROR "a refused run saved")
  endif()

elseif(SCENARIO STREQUAL "failed_save")
  # A folder in place of the save's temporary: the check passes, the save at the end cannot be written.
  file(MAKE_DIRECTORY ${data}/LocalPlayerData.dat.tmp~/blocker)
  run_delvarin(run --minutes 1 --data ${data})
  expect_rc(run 1)
  if("${run_OUT}" MATCHES "\nsaved" OR NOT "${run_ERR}" MATCHES "the save was not written: cannot create")
    message(FATAL_ERROR "a failed save was not reported:\n${run_OUT}${run_ERR}")
  endif()

elseif(SCENARIO STREQUAL "file_size_limit")
  # A file-size limit below the save's size (as batch systems set one): the save at the end fails like
  # a full disk, with the reason, and leaves the last good save and no temporary.
  run_delvarin(first --minutes 1 --seed 7 --data ${data})
  expect_rc(first 0)
  file(READ ${data}/LocalPlayerData.dat first_save HEX)
  execute_process(COMMAND sh -c "ulimit -f 1 && exec \"$0\" \"$@\"" ${EXE} --minutes 1 --seed 7 --data ${data}
                  RESULT_VARIABLE limited_RC OUTPUT_VARIABLE limited_OUT ERROR_VARIABLE limited_ERR)
  expect_rc(limited 1)
  if("${limited_OUT}" MATCHES "\nsaved" OR NOT "${limited_ERR}" MATCHES "세이브 파일 저장 실패 : [^\n]*File too large"
     OR NOT "${limited_ERR}" MATCHES "the save was not written: [^\n]*File too large")
    message(FATAL_ERROR "the failed save was not reported:\n${limited_OUT}${limited_ERR}")
  endif()
  file(GLOB temporaries ${data}/*.tmp~)
  if(temporaries)
    message(FATAL_ERROR "temporaries left: ${temporaries}")
  endif()
  file(READ ${data}/LocalPlayerData.dat kept_save HEX)
  if(NOT kept_save STREQUAL first_save)
    message(FATAL_ERROR "the last good save was not kept")
  endif()

elseif(SCENARIO STREQUAL "linked_save")
  # A save file linked to the player's own file: the runs read and save through the link, which stays,
  # and the first save names the file.
  file(MAKE_DIRECTORY ${data} ${WORK}/own)
  file(CREATE_LINK ${WORK}/own/delvarin.sav ${data}/LocalPlayerData.dat SYMBOLIC)
  foreach(n 1 2)
    run_delvarin(run${n} --minutes 1 --seed 7 --data ${data})
    expect_rc(run${n} 0)
    if(NOT IS_SYMLINK ${data}/LocalPlayerData.dat OR NOT EXISTS ${WORK}/own/delvarin.sav)
      message(FATAL_ERROR "run ${n}: the link was not kept")
    endif()
    string(REGEX MATCHALL "링크가 가리키는 [^\n]*own/delvarin.sav 에 저장합니다" named "${run${n}_ERR}")
    list(LENGTH named count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "run ${n}: the linked file named ${count} times:\n${run${n}_ERR}")
    endif()
  endforeach()
  expect_output(run2 "save loaded: [^\n]* play time \\[0:59\\]\n" "saved: play time \\[1:58\\]")
  file(GLOB temporaries ${data}/*.tmp~ ${WORK}/own/*.tmp~)
  if(temporaries)
    message(FATAL_ERROR "temporaries left: ${temporaries}")
  endif()

else()
  message(FATAL_ERROR "unknown scenario ${SCENARIO}")
endif()
