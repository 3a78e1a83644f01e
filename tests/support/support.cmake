# What tests of every kind (and the benchmarks) share, each helper in one
# place and compiled once:
#   zelvano_test_support        pure: waits, child processes, a private sound
#                               server, WAV files, pictures written as text,
#                               controls that log what reaches them, a
#                               scripted input source, a test window, named
#                               table rows (header)
#   zelvano_qt_test_support     on top, with Qt: events sent to a widget as
#                               the window system sends them, waits that run
#                               the event loop (header)
#   zelvano_region_test_support frames and their pictures for the region
#                               controls (pure)
#   zelvano_media_test_files    sound files made on the spot (GStreamer)
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Test)
add_library(zelvano_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoggingControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundServer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTestWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavFile.cpp)
target_include_directories(zelvano_test_support PUBLIC ${ZELVANO_ROOT})
target_link_libraries(zelvano_test_support PUBLIC zelvano_controls zelvano_graphics)
zelvano_pure_targets(zelvano_test_support)

add_library(zelvano_qt_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/QtEvents.cpp)
target_link_libraries(zelvano_qt_test_support PUBLIC zelvano_test_support Qt6::Widgets Qt6::Test)

add_library(zelvano_media_test_files STATIC ${CMAKE_CURRENT_LIST_DIR}/SoundFiles.cpp)
target_link_libraries(zelvano_media_test_files PUBLIC zelvano_media zelvano_test_support)

# Frames, buttons and their pictures for the region controls' tests (pure).
add_library(zelvano_region_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/FrameArtwork.cpp)
target_link_libraries(zelvano_region_test_support PUBLIC zelvano_region zelvano_test_support)
zelvano_pure_targets(zelvano_region_test_support)
