# The real program's sound through a private PulseAudio server, recorded from
# the sink's monitor while the character walks on a private X server.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

add_executable(sound_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/sound/SoundWalkTest.cpp)
target_link_libraries(sound_e2e_tests PRIVATE zelvano_e2e_player zelvano_e2e_recording GTest::gtest_main)
gtest_discover_tests(sound_e2e_tests
  DISCOVERY_MODE PRE_TEST
  # It measures when sound starts and stops: alone, so that other tests' load
  # does not starve the sound server.
  PROPERTIES LABELS e2e TIMEOUT 30 RUN_SERIAL TRUE)
