# Controls: the mouse input rules, messages and the properties of controls.
add_executable(controls_tests
  ${CMAKE_CURRENT_LIST_DIR}/controls/AcceleratorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/ControlPlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/MessagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/MouseInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/PaintControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/PublishedPropertiesTest.cpp
)
target_link_libraries(controls_tests PRIVATE zelvano_controls zelvano_test_support GTest::gtest_main)
gtest_discover_tests(controls_tests)
