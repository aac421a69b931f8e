# What the Windows package holds: the program, the Qt DLLs and plugins it
# loads, zint, the MinGW runtime, the DejaVu Sans faces the windows were laid
# out for, Qt's and DejaVu's licence notices (the help documents are
# installed by help/). The installer puts it all in "Vistrel" under the
# 32-bit program-files folder: %ProgramFiles(x86)% is where the program looks
# for its help documents when that variable is set, as on every 64-bit
# Windows, and Tallyra's batch file looks there too.
set(VISTREL_WINDOWS_DEPS "${CMAKE_PREFIX_PATH}" CACHE PATH "The prebuilt Windows dependencies")
set(deps ${VISTREL_WINDOWS_DEPS})

install(TARGETS vistrel RUNTIME DESTINATION .)
foreach(dll IN ITEMS Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6SerialPort
                     libzint libstdc++-6 libgcc_s_seh-1 libwinpthread-1)
  install(FILES ${deps}/bin/${dll}.dll DESTINATION .)
endforeach()
# The windows platform for the desktop, offscreen for runs without one.
install(FILES ${deps}/plugins/platforms/qwindows.dll ${deps}/plugins/platforms/qoffscreen.dll
  DESTINATION platforms)
install(FILES ${deps}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
install(DIRECTORY $<TARGET_FILE_DIR:vistrel>/fonts DESTINATION .)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences RENAME DejaVu-fonts.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/Qt-notice.txt /usr/share/common-licenses/LGPL-3
  /usr/share/common-licenses/GPL-3 DESTINATION licences)

set(CPACK_PACKAGE_NAME Vistrel)
set(CPACK_PACKAGE_VENDOR Vistrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vistrel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vistrel)
set(CPACK_PACKAGE_EXECUTABLES vistrel Vistrel)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_FILE_NAME Vistrel-${PROJECT_VERSION}-win64)
# NSIS's 64-bit installer has no constant for that folder: the default is
# moved there from the environment before anything is copied.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  ReadEnvStr $0 'ProgramFiles(x86)'
  StrCmp $0 '' vistrel_folder_chosen
  StrCmp $INSTDIR '$PROGRAMFILES64\\\\Vistrel' 0 vistrel_folder_chosen
  StrCpy $INSTDIR '$0\\\\Vistrel'
  SetOutPath $INSTDIR
  RMDir '$PROGRAMFILES64\\\\Vistrel'
  vistrel_folder_chosen:")
# A 64-bit installer for the 64-bit program (and for a Wine without 32-bit support).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME Vistrel)
set(CPACK_NSIS_PACKAGE_NAME Vistrel)
set(CPACK_NSIS_INSTALLED_ICON_NAME vistrel.exe)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN vistrel.exe)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/per_generator.cmake)
include(CPack)
