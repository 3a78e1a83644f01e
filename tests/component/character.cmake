# The character window on the offscreen platform: its loaded description,
# start-up failures, and its handlers with real sound through a fake sink.
set(character_test_dir ${CMAKE_CURRENT_LIST_DIR}/character)

add_executable(character_tests
  ${character_test_dir}/CharacterTestMain.cpp
  ${character_test_dir}/CharacterTestSupport.cpp
  ${character_test_dir}/CharacterWindowTest.cpp
  ${character_test_dir}/StartupTest.cpp
  ${character_test_dir}/HandlerTest.cpp
  ${character_test_dir}/ErrorBoxTest.cpp
  ${character_test_dir}/ErrorLineTest.cpp
)
target_link_libraries(character_tests PRIVATE zelvano_app zelvano_media_test_files zelvano_qt_test_support GTest::gtest)
target_include_directories(character_tests PRIVATE ${ZELVANO_ROOT})
target_compile_definitions(character_tests PRIVATE ZELVANO_ASSETS_DIR="${ZELVANO_ROOT}/assets")
gtest_discover_tests(character_tests DISCOVERY_MODE PRE_TEST)
