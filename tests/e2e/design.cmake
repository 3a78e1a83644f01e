# The designer's tool's live window on a real X server, through zelvano-design show.
include(${CMAKE_CURRENT_LIST_DIR}/support.cmake)
zelvano_add_e2e_test(e2e_design_show_tests ${CMAKE_CURRENT_LIST_DIR}/design/ShowFaultyFormTest.cpp)
target_compile_definitions(e2e_design_show_tests PRIVATE
  ZELVANO_DESIGN_PATH="$<TARGET_FILE:zelvano-design>"
  ZELVANO_UNPAINTABLE_FORM="${CMAKE_CURRENT_LIST_DIR}/design/Unpaintable.dfm")
add_dependencies(e2e_design_show_tests zelvano-design)
