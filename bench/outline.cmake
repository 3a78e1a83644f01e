add_executable(bench_outline ${CMAKE_CURRENT_LIST_DIR}/outline/OutlineBench.cpp)
target_link_libraries(bench_outline PRIVATE zelvano_region_core zelvano_graphics benchmark::benchmark Qt6::Gui)
target_compile_definitions(bench_outline PRIVATE ZELVANO_ASSETS_DIR="${ZELVANO_ROOT}/assets")
