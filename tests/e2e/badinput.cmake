# Sound files the player cannot use, chosen in the real program with a real
# sound server: each is told once, the walk goes on, a good file plays after.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_bad_input_tests ${CMAKE_CURRENT_LIST_DIR}/badinput/BadInputTest.cpp TIMEOUT 90)
target_link_libraries(e2e_bad_input_tests PRIVATE zelvano_e2e_recording)
