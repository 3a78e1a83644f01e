# The shine speed button painting itself, on the pure canvas with the
# fixed-metrics text engine: every look compared as painted pixels.
add_executable(shinepaint_tests
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShineSpdBtnPaintTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/StateGlyphBitmapTest.cpp
)
target_link_libraries(shinepaint_tests PRIVATE zelvano_shinebutton zelvano_test_support GTest::gtest_main)
gtest_discover_tests(shinepaint_tests)
