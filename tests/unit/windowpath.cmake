# The window presenter's batching on a recording path, the kept pictures'
# cache, the choice of path, and the alpha a picture takes from its shape.
add_executable(windowpath_tests
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/WindowPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/PictureCacheTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/WindowPathChoiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowpath/PictureAlphaTest.cpp
)
target_link_libraries(windowpath_tests PRIVATE zelvano_windowpath GTest::gtest_main)
gtest_discover_tests(windowpath_tests)
