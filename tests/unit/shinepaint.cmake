# The shine speed button painting itself, on the pure canvas with the
# fixed-metrics text engine: every look compared as painted pixels.
add_executable(shinepaint_tests
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShineSpdBtnPaintTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/StateGlyphBitmapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/PictureText.cpp
)
target_include_directories(shinepaint_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/graphics)
target_link_libraries(shinepaint_tests PRIVATE zelvano_shinebutton GTest::gtest_main)
gtest_discover_tests(shinepaint_tests)
