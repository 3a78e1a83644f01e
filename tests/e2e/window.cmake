# The character window on a real X server: place, shape, picture, clicks, closing.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_window_tests ${CMAKE_CURRENT_LIST_DIR}/window/CharacterWindowTest.cpp)
zelvano_add_e2e_test(e2e_no_display_tests ${CMAKE_CURRENT_LIST_DIR}/window/NoDisplayTest.cpp)
zelvano_add_e2e_test(e2e_desktop_tests ${CMAKE_CURRENT_LIST_DIR}/window/DesktopTest.cpp)
zelvano_add_e2e_test(e2e_hidpi_tests ${CMAKE_CURRENT_LIST_DIR}/window/HiDpiTest.cpp)
# The X requests the walk costs, as the server's record extension sees them.
zelvano_add_e2e_test(e2e_walk_requests_tests ${CMAKE_CURRENT_LIST_DIR}/window/WalkRequestsTest.cpp)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
pkg_check_modules(XRES REQUIRED IMPORTED_TARGET xres)
target_link_libraries(e2e_walk_requests_tests PRIVATE PkgConfig::XTST PkgConfig::XRES)
# The character on composited desktops: Weston with XWayland, and Xvfb with picom.
zelvano_add_e2e_test(e2e_compositor_tests ${CMAKE_CURRENT_LIST_DIR}/window/CompositorTest.cpp TIMEOUT 60)
