# Shine buttons and popup menus on a real X server, through zelvano-design show.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_shinebutton_tests
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/DesignShow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShowButtonsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/PopupMenuTest.cpp)
target_compile_definitions(e2e_shinebutton_tests PRIVATE
  ZELVANO_DESIGN_PATH="$<TARGET_FILE:zelvano-design>"
  ZELVANO_SHOW_FORM="${CMAKE_CURRENT_LIST_DIR}/shinebutton/Buttons.dfm"
  ZELVANO_POPUP_FORM="${CMAKE_CURRENT_LIST_DIR}/shinebutton/PopupMenus.dfm"
  ZELVANO_GALLERY_ART="${ZELVANO_ROOT}/gallery/art")
add_dependencies(e2e_shinebutton_tests zelvano-design)
