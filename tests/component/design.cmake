# The designer's tool, its subcommands called as the command line calls them.
add_executable(design_tool_tests
  ${CMAKE_CURRENT_LIST_DIR}/design/DesignToolTest.cpp
  ${ZELVANO_ROOT}/tools/design/OutlineCommand.cpp
  ${ZELVANO_ROOT}/tools/design/RenderCommand.cpp
  ${ZELVANO_ROOT}/tools/design/LooksCommand.cpp
  ${ZELVANO_ROOT}/tools/design/ControlLooks.cpp
  ${ZELVANO_ROOT}/tools/design/StoredForm.cpp
)
target_include_directories(design_tool_tests PRIVATE ${ZELVANO_ROOT})
target_compile_definitions(design_tool_tests PRIVATE ZELVANO_ROOT_DIR="${ZELVANO_ROOT}")
target_link_libraries(design_tool_tests PRIVATE zelvano_character zelvano_gallery zelvano_region_core zelvano_graphics zelvano_shinebutton
                      GTest::gmock GTest::gtest_main)
gtest_discover_tests(design_tool_tests DISCOVERY_MODE PRE_TEST)
