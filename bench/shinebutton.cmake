add_executable(bench_stateglyph ${CMAKE_CURRENT_LIST_DIR}/shinebutton/StateGlyphBench.cpp)
target_link_libraries(bench_stateglyph PRIVATE zelvano_shinebutton_core benchmark::benchmark)

# A whole paint of the button per look, with Qt's text engine as the program
# draws text; and the state glyph as the bitmap a paint draws.
add_executable(bench_shinepaint ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShinePaintBench.cpp)
target_link_libraries(bench_shinepaint PRIVATE zelvano_shinebutton zelvano_qt benchmark::benchmark)
