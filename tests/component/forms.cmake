add_executable(form_tests
  ${CMAKE_CURRENT_LIST_DIR}/forms/TFormTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/FormInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/TakenInputTest.cpp
)
target_link_libraries(form_tests PRIVATE zelvano_qt zelvano_qt_test_main)
gtest_discover_tests(form_tests DISCOVERY_MODE PRE_TEST)

# The same forms at two device pixels per logical one.
add_executable(scaled_form_tests ${CMAKE_CURRENT_LIST_DIR}/forms/ScaledFormTest.cpp)
target_link_libraries(scaled_form_tests PRIVATE zelvano_qt zelvano_qt_test_main)
gtest_discover_tests(scaled_form_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2")
