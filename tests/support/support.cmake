# What tests of every kind (and the benchmarks) share: waits, child
# processes, a private sound server, WAV files. No Qt here; the Qt helpers
# are headers.
include_guard(GLOBAL)
add_library(zelvano_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavFile.cpp)
target_include_directories(zelvano_test_support PUBLIC ${ZELVANO_ROOT})
