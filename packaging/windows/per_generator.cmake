# The installer is named apart from the archive.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "Vistrel-${CPACK_PACKAGE_VERSION}-setup")
endif()
