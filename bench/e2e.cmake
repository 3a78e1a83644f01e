# The real program on a private Xvfb: CPU of walking beside oneko, peak
# memory per sound format with a real PulseAudio server, start-up. Plain
# programs run by ./dev bench; ctest only runs them once in quick mode, to
# show that they still work (no figure is checked).
include(${ZELVANO_ROOT}/tests/support/support.cmake)
include(${ZELVANO_ROOT}/tests/e2e/support.cmake)

find_package(PkgConfig REQUIRED)

# The floor for the walk: a bare xcb client sending one reshape, one move and
# one copy a step; bench_walk runs it beside the program.
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb xcb-shape)
add_executable(bench_walk_floor ${CMAKE_CURRENT_LIST_DIR}/walk/FloorClient.cpp)
target_link_libraries(bench_walk_floor PRIVATE PkgConfig::XCB_SHAPE)

add_executable(bench_walk ${CMAKE_CURRENT_LIST_DIR}/walk/WalkBench.cpp)
target_link_libraries(bench_walk PRIVATE zelvano_e2e_player)
target_compile_definitions(bench_walk PRIVATE ZELVANO_WALK_FLOOR="$<TARGET_FILE:bench_walk_floor>")
add_dependencies(bench_walk bench_walk_floor)

# The floor for start-up and idle memory: a Qt program that only shows the
# file dialog as ours shows its start dialog; bench_memory and bench_startup
# run it beside the program.
add_executable(bench_dialog_floor ${CMAKE_CURRENT_LIST_DIR}/dialogfloor/DialogFloor.cpp)
target_link_libraries(bench_dialog_floor PRIVATE Qt6::Widgets)

add_executable(bench_memory ${CMAKE_CURRENT_LIST_DIR}/memory/ProgramMemoryBench.cpp)
target_link_libraries(bench_memory PRIVATE zelvano_e2e_player zelvano_media_test_files)

add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup/StartupBench.cpp)
target_link_libraries(bench_startup PRIVATE zelvano_e2e_player)

foreach(bench bench_memory bench_startup)
  target_compile_definitions(${bench} PRIVATE ZELVANO_DIALOG_FLOOR="$<TARGET_FILE:bench_dialog_floor>")
  add_dependencies(${bench} bench_dialog_floor)
endforeach()

add_executable(bench_soundstart ${CMAKE_CURRENT_LIST_DIR}/soundstart/SoundStartBench.cpp)
pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
target_link_libraries(bench_soundstart PRIVATE zelvano_e2e_player zelvano_media_test_files PkgConfig::XTST)

# Micro-benchmark: the X server's floor for one tick's requests from a bare client.
add_executable(bench_micro_xtick ${CMAKE_CURRENT_LIST_DIR}/xtick/XTickBench.cpp)
target_link_libraries(bench_micro_xtick PRIVATE zelvano_e2e_player)

if(ZELVANO_BUILD_TESTS)
  add_test(NAME BenchWalkRunsInQuickMode COMMAND bench_walk --quick)
  add_test(NAME BenchMemoryRunsInQuickMode COMMAND bench_memory --quick)
  add_test(NAME BenchStartupRunsInQuickMode COMMAND bench_startup --quick)
  add_test(NAME BenchMicroXTickRuns COMMAND bench_micro_xtick 20)
  add_test(NAME BenchSoundStartRunsInQuickMode COMMAND bench_soundstart --quick)
  set_tests_properties(BenchWalkRunsInQuickMode BenchMemoryRunsInQuickMode BenchStartupRunsInQuickMode
                       BenchMicroXTickRuns BenchSoundStartRunsInQuickMode PROPERTIES LABELS "e2e;bench" TIMEOUT 120)
  # A sound server of its own, like the sound tests: alone, so that it does
  # not starve theirs.
  set_tests_properties(BenchMemoryRunsInQuickMode BenchSoundStartRunsInQuickMode PROPERTIES RUN_SERIAL TRUE)
endif()
