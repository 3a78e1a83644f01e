# The committed frame pictures in assets/ must be exactly what the frame
# generator draws, so that they can always be redrawn from source.
if(TARGET zelvano-artgen)
  add_test(NAME ArtworkGeneratorReproducesCommittedPictures
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:zelvano-artgen> -DPATTERN=Rgn*.bmp
      -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/artwork-check
      -DEXPECTED_DIR=${ZELVANO_ROOT}/assets
      -P ${CMAKE_CURRENT_LIST_DIR}/scripts/compare_generated.cmake)
endif()

# The gallery's pictures and their outlines, and the programs' icon.
if(TARGET zelvano-artgen AND TARGET zelvano-design)
  add_test(NAME ArtworkGeneratorReproducesGalleryPicturesAndOutlines
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:zelvano-artgen> -DMODE=gallery -DPATTERN=*.bmp
      -DOUTLINER=$<TARGET_FILE:zelvano-design>
      -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/gallery-art-check
      -DEXPECTED_DIR=${ZELVANO_ROOT}/gallery/art
      -P ${CMAKE_CURRENT_LIST_DIR}/scripts/compare_generated.cmake)
endif()
if(TARGET zelvano-artgen)
  add_test(NAME ArtworkGeneratorReproducesIcons
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:zelvano-artgen> -DMODE=icons -DPATTERN=*.png
      -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/icon-check
      -DEXPECTED_DIR=${ZELVANO_ROOT}/assets/icons
      -P ${CMAKE_CURRENT_LIST_DIR}/scripts/compare_generated.cmake)
endif()
