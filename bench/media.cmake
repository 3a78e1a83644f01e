# The sound player: start and stop latency, and peak memory while playing.
set(media_bench_dir ${CMAKE_CURRENT_LIST_DIR}/media)
set(media_sound_files ${CMAKE_CURRENT_LIST_DIR}/../tests/component/media/SoundFiles.cpp)

add_executable(bench_media ${media_bench_dir}/PlayStopBench.cpp ${media_sound_files})
target_link_libraries(bench_media PRIVATE zelvano_media zelvano_walk benchmark::benchmark)

add_executable(bench_media_memory ${media_bench_dir}/MemoryProbe.cpp ${media_sound_files})
target_link_libraries(bench_media_memory PRIVATE zelvano_media)

add_executable(bench_media_memory_qt ${media_bench_dir}/MemoryProbe.cpp ${media_sound_files})
target_compile_definitions(bench_media_memory_qt PRIVATE ZELVANO_MEMORY_WITH_QT)
target_link_libraries(bench_media_memory_qt PRIVATE zelvano_media Qt6::Widgets)
