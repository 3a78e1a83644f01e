# The gallery on a real X server: its buttons' looks against the designer's
# renders of them, and its small window's shape.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_gallery_tests ${CMAKE_CURRENT_LIST_DIR}/gallery/GalleryWindowTest.cpp)
target_link_libraries(e2e_gallery_tests PRIVATE Qt6::Gui)
target_compile_definitions(e2e_gallery_tests PRIVATE
  ZELVANO_GALLERY_PATH="$<TARGET_FILE:zelvano-gallery>"
  ZELVANO_DESIGN_PATH="$<TARGET_FILE:zelvano-design>"
  ZELVANO_GALLERY_DIR="${ZELVANO_ROOT}/gallery")
add_dependencies(e2e_gallery_tests zelvano-gallery zelvano-design)
