add_executable(form_tests ${CMAKE_CURRENT_LIST_DIR}/forms/TFormTest.cpp)
target_link_libraries(form_tests PRIVATE zelvano_qt zelvano_qt_test_main)
gtest_discover_tests(form_tests DISCOVERY_MODE PRE_TEST)
