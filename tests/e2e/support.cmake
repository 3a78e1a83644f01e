# A private X server and the queries end-to-end tests make of it, and the
# real program started on it. Test fragments include this file first.
include_guard(GLOBAL)

find_package(X11 REQUIRED)
add_library(zelvano_xsession STATIC ${CMAKE_CURRENT_LIST_DIR}/support/XSession.cpp)
target_include_directories(zelvano_xsession PUBLIC ${ZELVANO_ROOT})
target_link_libraries(zelvano_xsession PUBLIC zelvano_test_support X11::X11 X11::Xext)

add_library(zelvano_e2e_player STATIC ${CMAKE_CURRENT_LIST_DIR}/support/PlayerSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/Watching.cpp)
target_link_libraries(zelvano_e2e_player PUBLIC zelvano_xsession zelvano_region_core)
target_compile_definitions(zelvano_e2e_player PUBLIC
  ZELVANO_PLAYER_PATH="$<TARGET_FILE:zelvano-player>"
  ZELVANO_ASSETS_DIR="${ZELVANO_ROOT}/assets"
  ZELVANO_E2E_ARTIFACTS="${CMAKE_BINARY_DIR}/e2e-artifacts")
add_dependencies(zelvano_e2e_player zelvano-player)

# Loudness and pitch of a recording of the sound server's sink, for the tests that listen.
add_library(zelvano_e2e_recording STATIC ${CMAKE_CURRENT_LIST_DIR}/sound/Recording.cpp)
target_link_libraries(zelvano_e2e_recording PUBLIC zelvano_test_support)

# An end-to-end test program: each test case is its own ctest entry and
# starts its own Xvfb, so they run in parallel under ctest -j.
# zelvano_add_e2e_test(NAME SOURCE... [TIMEOUT SECONDS] [RUN_SERIAL])
# A test program that starts the real player; 30 seconds a test unless told.
# The folder labels its tests e2e.
function(zelvano_add_e2e_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "RUN_SERIAL" "TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 30)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE zelvano_e2e_player GTest::gtest_main)
  set(serial FALSE)
  if(arg_RUN_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${arg_TIMEOUT} RUN_SERIAL ${serial})
endfunction()
