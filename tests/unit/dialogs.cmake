# The dialogs' text: the file dialog's filters as Qt takes them.
add_executable(dialog_text_tests ${CMAKE_CURRENT_LIST_DIR}/dialogs/FileDialogFilterTest.cpp)
target_link_libraries(dialog_text_tests PRIVATE zelvano_dialogs GTest::gtest_main)
gtest_discover_tests(dialog_text_tests)
