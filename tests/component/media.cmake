# The sound player, and the file dialog's filters in Qt's own dialog.
set(media_test_dir ${CMAKE_CURRENT_LIST_DIR}/media)

add_executable(media_tests
  ${media_test_dir}/SoundPlayerTest.cpp
  ${media_test_dir}/SoundPlayerPulseTest.cpp
  ${media_test_dir}/CdAudioTest.cpp
)
target_link_libraries(media_tests PRIVATE zelvano_media zelvano_media_test_files GTest::gtest_main)
# The tests on a real sound server measure when sound starts: they run alone,
# so that other tests' load does not starve the server.
gtest_discover_tests(media_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "-SoundPlayerOnPulseAudio.*")
gtest_discover_tests(media_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "SoundPlayerOnPulseAudio.*"
  PROPERTIES RUN_SERIAL TRUE)

# The converted filters checked in Qt's own file dialog.
add_executable(media_dialog_tests ${media_test_dir}/FileDialogQtTest.cpp)
target_link_libraries(media_dialog_tests PRIVATE zelvano_dialogs zelvano_media zelvano_media_test_files
                      zelvano_qt_test_main Qt6::Widgets)
gtest_discover_tests(media_dialog_tests DISCOVERY_MODE PRE_TEST)
