# The designer's tool, its subcommands called as the command line calls them.
add_executable(design_tool_tests ${CMAKE_CURRENT_LIST_DIR}/design/DesignToolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design/HostileInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design/DesignToolNamesTest.cpp)
# Some tests run the tool as a whole program: its start without a display, --help.
target_compile_definitions(design_tool_tests PRIVATE ZELVANO_ROOT_DIR="${ZELVANO_ROOT}"
  ZELVANO_DESIGN_PATH="$<TARGET_FILE:zelvano-design>")
add_dependencies(design_tool_tests zelvano-design)
target_link_libraries(design_tool_tests PRIVATE zelvano_design_commands GTest::gmock GTest::gtest_main)
gtest_discover_tests(design_tool_tests DISCOVERY_MODE PRE_TEST)
