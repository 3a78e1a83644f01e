# cmake -DGENERATOR=... [-DMODE=...] -DOUTPUT_DIR=... -DEXPECTED_DIR=... -DPATTERN=... [-DOUTLINER=...] -P compare_generated.cmake
# Draws into a fresh OUTPUT_DIR with "GENERATOR [MODE] OUTPUT_DIR" and compares
# every file it drew byte for byte with the committed one in EXPECTED_DIR;
# each committed file matching PATTERN must have been drawn. With OUTLINER
# (zelvano-design) each committed .rgn must be the outline block of the drawn
# BMP of its name.
cmake_minimum_required(VERSION 3.25)
foreach(var GENERATOR OUTPUT_DIR EXPECTED_DIR PATTERN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
# No MODE (unquoted, it then vanishes): the character's frames.
execute_process(COMMAND "${GENERATOR}" ${MODE} "${OUTPUT_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "generator failed (${status}):\n${output}${errors}")
endif()

file(GLOB drawn RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*")
file(GLOB committed RELATIVE "${EXPECTED_DIR}" "${EXPECTED_DIR}/${PATTERN}")
set(differing "")
foreach(name IN LISTS committed)
  if(NOT name IN_LIST drawn)
    list(APPEND differing "${name} (no longer drawn)")
  endif()
endforeach()
foreach(name IN LISTS drawn)
  if(NOT EXISTS "${EXPECTED_DIR}/${name}")
    list(APPEND differing "${name} (not committed)")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${name}" "${EXPECTED_DIR}/${name}"
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
  string(REGEX REPLACE "\\.bmp$" ".rgn" block "${name}")
  if(DEFINED OUTLINER AND name MATCHES "\\.bmp$" AND EXISTS "${EXPECTED_DIR}/${block}")
    execute_process(COMMAND "${OUTLINER}" outline "${OUTPUT_DIR}/${name}" "${OUTPUT_DIR}/${block}"
      RESULT_VARIABLE outlined OUTPUT_QUIET ERROR_VARIABLE outlineErrors)
    if(NOT outlined EQUAL 0)
      list(APPEND differing "${block} (outline failed: ${outlineErrors})")
      continue()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${block}" "${EXPECTED_DIR}/${block}"
      RESULT_VARIABLE sameBlock)
    if(NOT sameBlock EQUAL 0)
      list(APPEND differing "${block}")
    endif()
  endif()
endforeach()
if(differing)
  list(JOIN differing ", " differing)
  set(redraw zelvano-artgen ${MODE} "${EXPECTED_DIR}")
  list(JOIN redraw " " redraw)
  message(FATAL_ERROR "Files differ from the generator's output: ${differing}\n"
    "Redraw them with: ${redraw}")
endif()
