add_executable(region_tests
  ${CMAKE_CURRENT_LIST_DIR}/region/RgnHandlesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region/RgnDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region/BitmapToRgnDataTest.cpp
)
target_link_libraries(region_tests PRIVATE zelvano_region_core GTest::gtest_main)
gtest_discover_tests(region_tests)
