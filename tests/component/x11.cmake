# The one native event filter's registry: handlers by event type, taken off
# with their registrations.
add_executable(x11_component_tests ${CMAKE_CURRENT_LIST_DIR}/x11/NativeEventFiltersTest.cpp)
target_link_libraries(x11_component_tests PRIVATE zelvano_x11 GTest::gtest_main)
gtest_discover_tests(x11_component_tests)
