# Sound files the player cannot use, chosen in the real program with a real
# sound server: each is told once, the walk goes on, a good file plays after.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
add_executable(e2e_bad_input_tests ${CMAKE_CURRENT_LIST_DIR}/badinput/BadInputTest.cpp)
target_link_libraries(e2e_bad_input_tests PRIVATE zelvano_e2e_player zelvano_e2e_recording GTest::gtest_main)
gtest_discover_tests(e2e_bad_input_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS e2e TIMEOUT 90)
