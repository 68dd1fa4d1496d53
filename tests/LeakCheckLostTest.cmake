# Reads outputs of tests through the patterns that count a run as skipped, as CTest reads them, and fails when a run
# that failed would be skipped, or one whose leak check alone was lost would not be. Run with `cmake -P`.
include(${CMAKE_CURRENT_LIST_DIR}/LeakCheckLost.cmake)

set(stop "Tracer caught signal 11: addr=0x0 pc=0x4bb2d0 sp=0x7f2f9b3fed10
==7==LeakSanitizer has encountered a fatal error.
==7==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==7==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
")
set(failures 0)

function(expect what pattern output skipped)
  string(REGEX MATCH "${${pattern}}" found "${output}")
  if(found STREQUAL "")
    set(was OFF)
  else()
    set(was ON)
  endif()
  if(NOT was STREQUAL skipped)
    message(SEND_ERROR "${what}: skipped is ${was}, and should be ${skipped}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

expect("a test program that passed, and lost its leak check" leak_check_lost
  "[ RUN      ] A.B\n[       OK ] A.B (3 ms)\n[  PASSED  ] 1 test.\n${stop}" ON)
expect("a test program that failed, and lost its leak check" leak_check_lost
  "[  FAILED  ] A.B (3 ms)\n[  PASSED  ] 0 tests.\n[  FAILED  ] 1 test, listed below:\n${stop}" OFF)
expect("a scenario that passed, and lost its leak check" scenario_leak_check_lost "${stop}" ON)
expect("a scenario that passed" scenario_leak_check_lost "" OFF)
expect("a scenario that failed, and lost its leak check" scenario_leak_check_lost
  "tests/scenarios/hud.drive:4: BtnLevelUp is hidden\n${stop}" OFF)
expect("a scenario that failed after its server lost its leak check" scenario_leak_check_lost
  "${stop}tests/scenarios/hud.drive:4: BtnLevelUp is hidden\n" OFF)
expect("a scenario that failed on a leak after its server lost its leak check" scenario_leak_check_lost
  "${stop}\n=================================================================\n==9==ERROR: LeakSanitizer: detected memory leaks\n" OFF)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} outputs are read wrongly")
endif()
message(STATUS "every output is read as it should be")
