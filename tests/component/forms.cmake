add_executable(form_tests
  ${CMAKE_CURRENT_LIST_DIR}/forms/TFormTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/FormInputTest.cpp
  ${ZELVANO_ROOT}/tests/unit/controls/LoggingControl.cpp
)
target_link_libraries(form_tests PRIVATE zelvano_qt zelvano_qt_test_main)
gtest_discover_tests(form_tests DISCOVERY_MODE PRE_TEST)
