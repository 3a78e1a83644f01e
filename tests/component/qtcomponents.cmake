# The class library's components on Qt, run on the offscreen platform.
set(qtcomponents_test_dir ${CMAKE_CURRENT_LIST_DIR}/qtcomponents)

add_executable(qt_components_tests
  ${qtcomponents_test_dir}/TTimerTest.cpp
  ${qtcomponents_test_dir}/TPopupMenuTest.cpp
  ${qtcomponents_test_dir}/TOpenDialogTest.cpp
  ${qtcomponents_test_dir}/ModalFocusTest.cpp
  ${qtcomponents_test_dir}/TMediaPlayerTest.cpp
  ${qtcomponents_test_dir}/DesktopLookTest.cpp
  ${qtcomponents_test_dir}/StoredDescriptionTest.cpp
)
target_link_libraries(qt_components_tests PRIVATE zelvano_qt_components zelvano_media_test_files
                      zelvano_qt_test_main)
gtest_discover_tests(qt_components_tests DISCOVERY_MODE PRE_TEST)

# The file dialog's list as a Japanese user sees it: the locale is part of
# what is tested, so these tests run under it.
add_executable(file_dialog_look_tests ${qtcomponents_test_dir}/FileDialogLookTest.cpp)
target_link_libraries(file_dialog_look_tests PRIVATE zelvano_qt_components zelvano_media_test_files
                      zelvano_qt_test_main)
gtest_discover_tests(file_dialog_look_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "LC_ALL=ja_JP.UTF-8;LANG=ja_JP.UTF-8;LANGUAGE=ja")
