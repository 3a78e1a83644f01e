# Reading a stored description of many sibling objects: the cost per object
# stays the same however many there are.
add_executable(bench_siblings ${CMAKE_CURRENT_LIST_DIR}/description/SiblingsBench.cpp)
target_link_libraries(bench_siblings PRIVATE zelvano_region zelvano_shinebutton zelvano_qt benchmark::benchmark)
