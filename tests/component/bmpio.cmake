# BMP files through Qt's image reader; ImageMagick's convert makes most of them.
add_executable(bmpio_tests ${CMAKE_CURRENT_LIST_DIR}/bmpio/BmpReadTest.cpp)
target_link_libraries(bmpio_tests PRIVATE zelvano_graphics_qt GTest::gtest_main)
gtest_discover_tests(bmpio_tests DISCOVERY_MODE PRE_TEST)
