# The real program on Xvfb: start-up time, and CPU time while standing and
# walking beside oneko. Plain programs, run by ./dev bench, not by ctest.
include(${ZELVANO_ROOT}/tests/e2e/support.cmake)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup/StartupBench.cpp)
target_link_libraries(bench_startup PRIVATE zelvano_e2e_player)
add_executable(bench_cpu ${CMAKE_CURRENT_LIST_DIR}/cpu/CpuBench.cpp)
target_link_libraries(bench_cpu PRIVATE zelvano_e2e_player)
