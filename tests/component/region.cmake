# The region controls on real forms, on the offscreen platform: what the Qt
# form makes of their shapes and of Qt's mouse events. Everything else about
# them is tested on the pure test window (tests/unit/region).
set(region_component_test_dir ${CMAKE_CURRENT_LIST_DIR}/region)

add_executable(region_component_tests
  ${region_component_test_dir}/FrameFixtures.cpp
  ${region_component_test_dir}/TRgnListFormTest.cpp
  ${region_component_test_dir}/TRgnBtnFormTest.cpp
)
target_link_libraries(region_component_tests PRIVATE zelvano_region_test_support zelvano_qt zelvano_qt_test_main)
target_compile_definitions(region_component_tests PRIVATE ZELVANO_ASSETS_DIR="${ZELVANO_ROOT}/assets")
gtest_discover_tests(region_component_tests DISCOVERY_MODE PRE_TEST)
