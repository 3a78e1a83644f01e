add_executable(graphics_tests
  ${CMAKE_CURRENT_LIST_DIR}/graphics/BmpWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/BreakOpportunitiesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/ColorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/DrawTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/PixelScaleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/RasterOpsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/TRectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/TBitmapChangeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/TBitmapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/TCanvasLinesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/TCanvasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics/TFontTest.cpp
)
target_link_libraries(graphics_tests PRIVATE zelvano_graphics zelvano_test_support GTest::gtest_main)
gtest_discover_tests(graphics_tests)
