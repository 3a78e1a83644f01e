# The servers the program depends on failing under it: the sound server
# killed while a sound plays, the X server killed.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
add_executable(e2e_fault_tests ${CMAKE_CURRENT_LIST_DIR}/faults/FaultTest.cpp)
target_link_libraries(e2e_fault_tests PRIVATE zelvano_e2e_player zelvano_e2e_recording GTest::gtest_main)
gtest_discover_tests(e2e_fault_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS e2e TIMEOUT 60)
