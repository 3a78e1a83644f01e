# The sixteen stored frames: their pictures' form and their outline blocks.
add_executable(artwork_tests ${CMAKE_CURRENT_LIST_DIR}/artwork/ArtworkTest.cpp)
target_link_libraries(artwork_tests PRIVATE zelvano_region_core zelvano_graphics GTest::gtest_main Qt6::Gui)
target_compile_definitions(artwork_tests PRIVATE ZELVANO_ASSETS_DIR="${ZELVANO_ROOT}/assets")
gtest_discover_tests(artwork_tests DISCOVERY_MODE PRE_TEST)
