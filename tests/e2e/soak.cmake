# A long run of the real program, steered, switched and sounding, with its
# memory, X resources and CPU time sampled. ZELVANO_SOAK_SECONDS sets the
# length (120 s by default); run the program directly for a long form.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_soak_tests ${CMAKE_CURRENT_LIST_DIR}/soak/SoakTest.cpp TIMEOUT 400)
