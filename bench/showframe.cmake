# Showing a frame of the character window: shape, mask and repaint.
add_executable(bench_showframe ${CMAKE_CURRENT_LIST_DIR}/showframe/ShowFrameBench.cpp)
target_link_libraries(bench_showframe PRIVATE zelvano_character benchmark::benchmark)
