# cmake -DMAKE_DOCS=... -DDESIGN=... -DOUTPUT_DIR=... -DEXPECTED_DIR=... -DCOMPARE=... -P compare_looks.cmake
# Renders the gallery's looks afresh and compares each picture, pixel by
# pixel and its transparency too, with the committed one; the same set of
# pictures on both sides.
cmake_minimum_required(VERSION 3.25)
foreach(var MAKE_DOCS DESIGN OUTPUT_DIR EXPECTED_DIR COMPARE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND sh "${MAKE_DOCS}" "${DESIGN}" "${OUTPUT_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rendering the looks failed (${status}):\n${output}${errors}")
endif()
file(GLOB drawn RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*.png")
file(GLOB committed RELATIVE "${EXPECTED_DIR}" "${EXPECTED_DIR}/*.png")
set(differing "")
foreach(name IN LISTS committed)
  if(NOT name IN_LIST drawn)
    list(APPEND differing "${name} (no control of that name has looks now)")
  endif()
endforeach()
foreach(name IN LISTS drawn)
  if(NOT name IN_LIST committed)
    list(APPEND differing "${name} (not committed)")
    continue()
  endif()
  # AE: the number of pixels that differ in any channel, alpha included.
  execute_process(COMMAND "${COMPARE}" -metric AE "${OUTPUT_DIR}/${name}" "${EXPECTED_DIR}/${name}" null:
    RESULT_VARIABLE same OUTPUT_QUIET ERROR_VARIABLE count)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name} (${count} pixels)")
  endif()
endforeach()
if(differing)
  list(JOIN differing ", " differing)
  message(FATAL_ERROR "The committed looks differ from what the designer's tool draws: ${differing}\n"
    "Render them again with: gallery/make-docs.sh build/tools/zelvano-design docs/gallery")
endif()
