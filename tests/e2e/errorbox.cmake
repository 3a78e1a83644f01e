# The error box as a person reads it: a long file name shown whole.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_error_box_tests ${CMAKE_CURRENT_LIST_DIR}/errorbox/LongNameBoxTest.cpp TIMEOUT 60)
target_link_libraries(e2e_error_box_tests PRIVATE zelvano_media_test_files)
