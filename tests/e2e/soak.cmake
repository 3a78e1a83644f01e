# A long run of the real program, steered, switched and sounding, with its
# memory, X resources and CPU time sampled. ZELVANO_SOAK_SECONDS sets the
# length (120 s by default); run the program directly for a long form.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
add_executable(e2e_soak_tests ${CMAKE_CURRENT_LIST_DIR}/soak/SoakTest.cpp)
target_link_libraries(e2e_soak_tests PRIVATE zelvano_e2e_player GTest::gtest_main)
gtest_discover_tests(e2e_soak_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS "e2e;soak" TIMEOUT 400)
