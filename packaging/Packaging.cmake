# What `cmake --install` puts where, and the Debian package made of it
# (cpack -G DEB in the build folder).
include(GNUInstallDirs)

install(TARGETS zelvano-player zelvano-gallery zelvano-design RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelvano-player.desktop ${CMAKE_CURRENT_LIST_DIR}/zelvano-gallery.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256)
  install(FILES ${ZELVANO_ROOT}/assets/icons/zelvano-player-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zelvano-player.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/man/zelvano-player.1 ${CMAKE_CURRENT_LIST_DIR}/man/zelvano-gallery.1
              ${CMAKE_CURRENT_LIST_DIR}/man/zelvano-design.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvano-player)
set(CPACK_PACKAGE_VENDOR "Zelvano-Player")
set(CPACK_PACKAGE_CONTACT "Zelvano-Player developers <zelvano-player@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "little character that walks about the desktop playing a sound")
set(CPACK_PACKAGE_DESCRIPTION
    "A character stands in a window of exactly its shape, stays above the other windows and walks where the "
    "arrow keys or the mouse steer it, playing a sound file while it walks. The package also holds "
    "zelvano-gallery, which shows the shaped controls the character is built from, and zelvano-design, "
    "the designer's tools for their pictures and stored forms.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the programs link (Qt, GStreamer, pixman, X11, libc
# ...) give most of the dependencies, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no program links but the programs load or read at run time, so
# dpkg-shlibdeps cannot see it:
# - GStreamer itself, loaded with the first sound chosen (on x86-64);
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
