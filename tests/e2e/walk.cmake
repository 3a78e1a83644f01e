# Walking on a real X server: keyboard steering and following the mouse.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_walk_tests
  ${CMAKE_CURRENT_LIST_DIR}/walk/KeyboardWalkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/walk/MouseWalkTest.cpp)
