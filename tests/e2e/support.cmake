# A private X server and the queries end-to-end tests make of it.
find_package(X11 REQUIRED)
add_library(zelvano_xsession STATIC ${CMAKE_CURRENT_LIST_DIR}/support/XSession.cpp)
target_include_directories(zelvano_xsession PUBLIC ${ZELVANO_ROOT})
target_link_libraries(zelvano_xsession PUBLIC X11::X11 X11::Xext)
