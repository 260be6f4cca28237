# `cpack` makes a .deb of what packaging/CMakeLists.txt installs, with its dependencies found by
# dpkg-shlibdeps from the libraries the program links (the Qt 6 ones among them).

# The package's contact and home page are the ones the program itself names, not copies; its version is
# the project's, which the program reports too.
file(READ ${PROJECT_SOURCE_DIR}/src/air/flow/settings.h kelvaro_settings)
foreach(name SupportEmail ProductWebPage)
  if(NOT kelvaro_settings MATCHES "k${name} = \"([^\"]+)\"")
    message(FATAL_ERROR "cpack.cmake: no k${name} in src/air/flow/settings.h")
  endif()
  set(kelvaro_${name} "${CMAKE_MATCH_1}")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro98)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kelvaro98)
set(CPACK_PACKAGE_CONTACT "Kelvaro98 <${kelvaro_SupportEmail}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the flight-dynamics (.AIR) files of Flight Simulator 5.0 to 98")
set(CPACK_PACKAGE_DESCRIPTION "Kelvaro98 edits the flight-dynamics (.AIR) files of Microsoft Flight Simulator 5.0 to
6.1 (FS5.0, FS5.0a, FS5.1, FS95, FS98) and FS5 files written by the Wexcraft design product, exact to
the byte, with a headless command line for batch work on whole aircraft libraries.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${kelvaro_ProductWebPage})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# --plot writes its texts in DejaVu Sans, read from where this package puts it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The X11 platform plugin comes with libqt6gui6; the Wayland one is a package of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
