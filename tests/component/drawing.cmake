# Drawing on Qt: text through Qt's font engine as the application installs it
# at start-up, with the IPA fonts behind the stored Japanese font names; and
# the change notification of a bitmap loaded from BMP data.
set(drawing_test_dir ${CMAKE_CURRENT_LIST_DIR}/drawing)

add_executable(drawing_tests
  ${drawing_test_dir}/DrawingTestMain.cpp
  ${drawing_test_dir}/QtTextEngineTest.cpp
  ${drawing_test_dir}/BitmapLoadingTest.cpp
)
target_link_libraries(drawing_tests PRIVATE zelvano_qt GTest::gtest)
gtest_discover_tests(drawing_tests DISCOVERY_MODE PRE_TEST)
