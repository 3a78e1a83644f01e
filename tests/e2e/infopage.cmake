# The information page handed to a browser that opens it, fails, takes its
# time or is not there at all, on both desktops.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_infopage_tests ${CMAKE_CURRENT_LIST_DIR}/infopage/InformationPageTest.cpp TIMEOUT 60)
