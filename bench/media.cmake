# The sound player: start and stop latency, and peak memory while playing.
include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/support.cmake)
set(media_bench_dir ${CMAKE_CURRENT_LIST_DIR}/media)
set(media_sound_files ${CMAKE_CURRENT_LIST_DIR}/../tests/component/media/SoundFiles.cpp)

add_executable(bench_media ${media_bench_dir}/PlayStopBench.cpp ${media_sound_files})
target_link_libraries(bench_media PRIVATE zelvano_media zelvano_walk zelvano_test_support benchmark::benchmark)

add_executable(bench_media_memory ${media_bench_dir}/MemoryProbe.cpp ${media_sound_files})
target_link_libraries(bench_media_memory PRIVATE zelvano_media zelvano_test_support)

add_executable(bench_media_memory_qt ${media_bench_dir}/MemoryProbe.cpp ${media_sound_files})
target_compile_definitions(bench_media_memory_qt PRIVATE ZELVANO_MEMORY_WITH_QT)
target_link_libraries(bench_media_memory_qt PRIVATE zelvano_media zelvano_test_support Qt6::Widgets)
