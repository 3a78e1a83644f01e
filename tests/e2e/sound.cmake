# The real program's sound through a private PulseAudio server, recorded from
# the sink's monitor while the character walks on a private X server.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)

# It measures when sound starts and stops: alone, so that other tests' load
# does not starve the sound server.
zelvano_add_e2e_test(sound_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/sound/SoundWalkTest.cpp RUN_SERIAL)
target_link_libraries(sound_e2e_tests PRIVATE zelvano_e2e_recording zelvano_media_test_files)

# GStreamer loaded with the first sound chosen; needs no sound server.
zelvano_add_e2e_test(e2e_sound_library_tests ${CMAKE_CURRENT_LIST_DIR}/sound/SoundLibraryTest.cpp)
target_link_libraries(e2e_sound_library_tests PRIVATE zelvano_media_test_files)
