add_executable(walk_tests
  ${CMAKE_CURRENT_LIST_DIR}/character/WalkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/character/InformationPageTest.cpp
)
target_link_libraries(walk_tests PRIVATE zelvano_walk GTest::gtest_main)
gtest_discover_tests(walk_tests)
