add_executable(bench_outline ${CMAKE_CURRENT_LIST_DIR}/outline/OutlineBench.cpp)
target_link_libraries(bench_outline PRIVATE zelvano_region_core benchmark::benchmark Qt6::Gui)
