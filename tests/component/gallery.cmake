# The gallery's form on the offscreen platform: its descriptions, its status line, its small window.
add_executable(gallery_component_tests ${CMAKE_CURRENT_LIST_DIR}/gallery/GalleryFormTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gallery/GalleryContrastTest.cpp)
target_link_libraries(gallery_component_tests PRIVATE zelvano_gallery zelvano_qt_test_main GTest::gmock)
gtest_discover_tests(gallery_component_tests DISCOVERY_MODE PRE_TEST)

# The looks of the gallery's controls shown in the README are what the designer's tool draws now.
find_program(IMAGEMAGICK_COMPARE compare)
if(IMAGEMAGICK_COMPARE)
  add_test(NAME GalleryLooksInDocsAreWhatTheDesignersToolDrawsNow
    COMMAND ${CMAKE_COMMAND} -DMAKE_DOCS=${ZELVANO_ROOT}/gallery/make-docs.sh -DDESIGN=$<TARGET_FILE:zelvano-design>
            -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/gallery-looks-check -DEXPECTED_DIR=${ZELVANO_ROOT}/docs/gallery
            -DCOMPARE=${IMAGEMAGICK_COMPARE} -P ${CMAKE_CURRENT_LIST_DIR}/gallery/compare_looks.cmake)
endif()

add_test(NAME TheReadmeShowsEveryGalleryControlInItsLooks
  COMMAND ${CMAKE_COMMAND} -DREADME=${ZELVANO_ROOT}/README.md -DLOOKS_DIR=${ZELVANO_ROOT}/docs/gallery
          -P ${CMAKE_CURRENT_LIST_DIR}/gallery/readme_shows_looks.cmake)
