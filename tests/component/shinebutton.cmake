# Shine buttons on a form, through real Qt events on the offscreen platform.
add_executable(shinebutton_form_tests
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShineButtonFormTest.cpp
)
target_link_libraries(shinebutton_form_tests PRIVATE zelvano_shinebutton zelvano_qt zelvano_qt_test_main)
gtest_discover_tests(shinebutton_form_tests DISCOVERY_MODE PRE_TEST)
