# What a run leaves behind in the user's home folder, on both desktops.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_traces_tests ${CMAKE_CURRENT_LIST_DIR}/traces/NothingLeftBehindTest.cpp TIMEOUT 60)
