# The sound player alone: start and stop latency, and the sound engine's own
# peak memory while playing (micro-benchmarks; bench_memory is the program's).
include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/support.cmake)
set(media_bench_dir ${CMAKE_CURRENT_LIST_DIR}/media)

add_executable(bench_media ${media_bench_dir}/PlayStopBench.cpp)
target_link_libraries(bench_media PRIVATE zelvano_media_test_files zelvano_walk benchmark::benchmark)

add_executable(bench_media_memory ${media_bench_dir}/MemoryProbe.cpp)
target_link_libraries(bench_media_memory PRIVATE zelvano_media_test_files)
