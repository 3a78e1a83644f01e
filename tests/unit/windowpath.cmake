# The window presenter's batching on a recording path, the kept pictures'
# cache, and the choice of path.
add_executable(windowpath_tests
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/WindowPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/PictureCacheTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/WindowPathChoiceTest.cpp
)
target_link_libraries(windowpath_tests PRIVATE zelvano_windowpath GTest::gtest_main)
gtest_discover_tests(windowpath_tests)
