add_executable(region_tests
  ${CMAKE_CURRENT_LIST_DIR}/region/RgnHandlesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region/RgnDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region/BitmapToRgnDataTest.cpp
)
target_link_libraries(region_tests PRIVATE zelvano_region_core GTest::gtest_main)
gtest_discover_tests(region_tests)

# The frame control, the frame list and the region-shaped button on the pure test window.
add_executable(region_control_tests
  ${CMAKE_CURRENT_LIST_DIR}/region/TRgnTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region/TRgnListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region/TRgnBtnTest.cpp
)
target_link_libraries(region_control_tests PRIVATE zelvano_region_test_support GTest::gmock GTest::gtest_main)
gtest_discover_tests(region_control_tests)
