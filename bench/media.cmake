# The sound player alone: start and stop latency, and the sound engine's own
# peak memory while playing (micro-benchmarks; bench_memory is the program's).
set(media_bench_dir ${CMAKE_CURRENT_LIST_DIR}/media)
set(media_sound_files ${CMAKE_CURRENT_LIST_DIR}/../tests/component/media/SoundFiles.cpp)

add_executable(bench_media ${media_bench_dir}/PlayStopBench.cpp ${media_sound_files})
target_link_libraries(bench_media PRIVATE zelvano_media benchmark::benchmark)

add_executable(bench_media_memory ${media_bench_dir}/MemoryProbe.cpp ${media_sound_files})
target_link_libraries(bench_media_memory PRIVATE zelvano_media)
