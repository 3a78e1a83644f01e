# The servers the program depends on failing under it: the sound server
# killed while a sound plays, the X server killed.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_fault_tests ${CMAKE_CURRENT_LIST_DIR}/faults/FaultTest.cpp TIMEOUT 60)
target_link_libraries(e2e_fault_tests PRIVATE zelvano_e2e_recording zelvano_media_test_files)

# Sound outputs and files that once failed silently or crashed: files with
# pictures or video, no output at all, a server that comes back; on both desktops.
zelvano_add_e2e_test(e2e_sound_output_tests ${CMAKE_CURRENT_LIST_DIR}/faults/SoundOutputTest.cpp TIMEOUT 60)
target_link_libraries(e2e_sound_output_tests PRIVATE zelvano_e2e_recording zelvano_media_test_files)
