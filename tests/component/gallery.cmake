# The gallery's form on the offscreen platform: its descriptions, its status line, its small window.
add_executable(gallery_component_tests ${CMAKE_CURRENT_LIST_DIR}/gallery/GalleryFormTest.cpp)
target_link_libraries(gallery_component_tests PRIVATE zelvano_gallery zelvano_qt_test_main GTest::gmock)
gtest_discover_tests(gallery_component_tests DISCOVERY_MODE PRE_TEST)
