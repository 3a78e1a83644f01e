# The sound player alone: start and stop latency, and the sound engine's own
# peak memory while playing (micro-benchmarks; bench_memory is the program's).
include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/support.cmake)
set(media_bench_dir ${CMAKE_CURRENT_LIST_DIR}/media)
set(media_sound_files ${CMAKE_CURRENT_LIST_DIR}/../tests/component/media/SoundFiles.cpp)

add_executable(bench_media ${media_bench_dir}/PlayStopBench.cpp ${media_sound_files})
target_link_libraries(bench_media PRIVATE zelvano_media zelvano_walk zelvano_test_support benchmark::benchmark)

add_executable(bench_media_memory ${media_bench_dir}/MemoryProbe.cpp ${media_sound_files})
target_link_libraries(bench_media_memory PRIVATE zelvano_media zelvano_test_support)
