# The designer's tool, its subcommands called as the command line calls them.
add_executable(design_tool_tests ${CMAKE_CURRENT_LIST_DIR}/design/DesignToolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design/DesignToolNamesTest.cpp)
target_compile_definitions(design_tool_tests PRIVATE ZELVANO_ROOT_DIR="${ZELVANO_ROOT}")
target_link_libraries(design_tool_tests PRIVATE zelvano_design_commands GTest::gmock GTest::gtest_main)
gtest_discover_tests(design_tool_tests DISCOVERY_MODE PRE_TEST)
