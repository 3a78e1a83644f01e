# Micro-benchmark: the client's own cost of showing a frame of the character
# window (frame list, mask, repaint), on the offscreen platform by default,
# where the X server's share (shape, move, exposures) is left out entirely.
add_executable(bench_micro_showframe ${CMAKE_CURRENT_LIST_DIR}/showframe/ShowFrameBench.cpp)
target_link_libraries(bench_micro_showframe PRIVATE zelvano_character benchmark::benchmark)
