# What `cmake --install` puts where, and the Debian package made of it
# (cpack -G DEB in the build folder).
include(GNUInstallDirs)

# AppStream's ids, which the desktop entries, the metainfo and the icons are named after.
set(ZELVANO_PLAYER_ID io.github.zelvano.Player)
set(ZELVANO_GALLERY_ID io.github.zelvano.Gallery)
set(ZELVANO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zelvano-player)

install(TARGETS zelvano-player zelvano-gallery zelvano-design RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compiler's version notes (.comment) go too, as Debian's own stripping does.
if(CMAKE_OBJCOPY)
  foreach(program zelvano-player zelvano-gallery zelvano-design)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")")
  endforeach()
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ZELVANO_PLAYER_ID}.desktop ${CMAKE_CURRENT_LIST_DIR}/${ZELVANO_GALLERY_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ZELVANO_PLAYER_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS ZELVANO_ICON_SIZES)
  foreach(program player gallery)
    string(TOUPPER ${program} id)
    install(FILES ${ZELVANO_ROOT}/assets/icons/zelvano-${program}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZELVANO_${id}_ID}.png)
  endforeach()
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME zelvano-player)

# Manual pages and the changelog go compressed, as Debian asks: gzip -9n
# keeps neither the file's name nor its time, so the bytes follow the text alone.
find_program(GZIP gzip REQUIRED)
set(compressed_dir ${CMAKE_BINARY_DIR}/packaging)
set(compressed "")
function(zelvano_compress source name)
  set(copy ${compressed_dir}/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP} -9nf ${copy}
                     DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${copy}.gz PARENT_SCOPE)
endfunction()
foreach(program zelvano-player zelvano-gallery zelvano-design)
  zelvano_compress(${CMAKE_CURRENT_LIST_DIR}/man/${program}.1 ${program}.1)
  install(FILES ${compressed_dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
zelvano_compress(${CMAKE_CURRENT_LIST_DIR}/changelog changelog.Debian)
install(FILES ${compressed_dir}/changelog.Debian.gz DESTINATION ${doc_dir})
add_custom_target(zelvano_compressed_docs ALL DEPENDS ${compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvano-player)
set(CPACK_PACKAGE_VENDOR "Zelvano-Player")
set(CPACK_PACKAGE_CONTACT "Zelvano-Player developers <zelvano-player@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "little character that walks about the desktop playing a sound")
# One line of the package's description each, as it is shown (at most 80
# characters); "." parts paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "A character stands in a window of exactly its shape, stays above the other"
    "windows and walks where the arrow keys or the mouse steer it, playing a"
    "sound file while it walks."
    "."
    "The package also holds zelvano-gallery, which shows the shaped controls the"
    "character is built from, and zelvano-design, the designer's tools for their"
    "pictures and stored forms.")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/zelvano/zelvano-player")
# A Debian revision makes it a packaged upstream release, with changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A desktop toy with a component gallery and designer's tools: not a game of its own.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# Folders are created under the builder's umask; the package's are 0755 whatever it is.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
# The archive's time stamps: SOURCE_DATE_EPOCH, found when cpack runs.
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake.in ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
# The shared libraries the programs link (Qt, GStreamer, pixman, X11, libc
# ...) give most of the dependencies, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no program links but the programs load or read at run time, so
# dpkg-shlibdeps cannot see it:
# - GStreamer itself, loaded with the first sound chosen;
# - GStreamer's playbin and its WAV, AU and AIFF parsers are plugins, loaded
#   by name; without them no sound plays at all;
# - the Japanese texts (dialog title, menu, error messages) need a font with
#   Japanese glyphs, or they show as boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgstreamer1.0-0, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-ipafont-gothic")
# Also loaded or read at run time, but the program still runs without them:
# MP3, WMA and MIDI decoders (plugins), a General MIDI sound font for MIDI
# files, the ALSA output for machines with a sound card and no sound server,
# Qt's own dialog texts in Japanese, and xdg-open for the information page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, gstreamer1.0-alsa, timgm6mb-soundfont | fluid-soundfont-gm, qt6-translations-l10n, xdg-utils")
include(CPack)
