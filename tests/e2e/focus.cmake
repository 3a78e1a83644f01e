# The keyboard and the pointer when something else takes them for a while:
# a box that takes the focus while a steering key is held, a box without a
# window manager, a window manager that dies during a walk, the pointer on
# another screen.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_focus_tests
  ${CMAKE_CURRENT_LIST_DIR}/focus/ErrorBoxFocusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focus/WindowManagerGoneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focus/SecondScreenTest.cpp
  TIMEOUT 60)
target_link_libraries(e2e_focus_tests PRIVATE zelvano_media_test_files)
