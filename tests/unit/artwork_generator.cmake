# The committed frame pictures in assets/ must be exactly what the frame
# generator draws, so that they can always be redrawn from source.
if(TARGET zelvano-artgen)
  add_test(NAME ArtworkGeneratorReproducesCommittedPictures
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:zelvano-artgen>
      -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/artwork-check
      -DEXPECTED_DIR=${ZELVANO_ROOT}/assets
      -P ${CMAKE_CURRENT_LIST_DIR}/scripts/compare_artwork.cmake)
endif()
