# cmake -DGENERATOR=... -DOUTPUT_DIR=... -DEXPECTED_DIR=... -P compare_artwork.cmake
# Draws the frames into a fresh OUTPUT_DIR and compares every picture byte
# for byte with the committed one.
foreach(var GENERATOR OUTPUT_DIR EXPECTED_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "generator failed (${status}):\n${output}${errors}")
endif()

set(differing "")
foreach(n RANGE 1 16)
  set(name "Rgn${n}.bmp")
  if(NOT EXISTS "${EXPECTED_DIR}/${name}")
    list(APPEND differing "${name} (not committed)")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${name}" "${EXPECTED_DIR}/${name}"
    RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  list(JOIN differing ", " differing)
  message(FATAL_ERROR "Pictures differ from the generator's output: ${differing}\n"
    "Redraw them with: zelvano-artgen ${EXPECTED_DIR}")
endif()
