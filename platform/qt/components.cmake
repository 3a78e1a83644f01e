# The class library's non-visual components on Qt: timer, popup menu, file
# dialog and the focus its boxes hold, media player, the desktop's colours and
# fonts, and text drawn by Qt.
add_library(zelvano_qt_components STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtTimerDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMenuItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPopupMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TOpenDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileDialogLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModalFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TMediaPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TQtTextEngine.cpp
)
target_include_directories(zelvano_qt_components PUBLIC ${ZELVANO_ROOT})
target_link_libraries(zelvano_qt_components PUBLIC zelvano_base zelvano_controls zelvano_media zelvano_dialogs zelvano_graphics Qt6::Widgets
                      PRIVATE zelvano_x11)
