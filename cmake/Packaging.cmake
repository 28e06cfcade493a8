# The Debian package, made by `cpack -G DEB` in the build folder: everything the install rules
# lay out, under /usr, with the dependencies dpkg-shlibdeps reads from the executables.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pictavelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Pictavelo team <team@pictavelo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a folder tree of photos into an HTML photo album")
set(CPACK_PACKAGE_DESCRIPTION
  "Pictavelo makes a static HTML photo album of a folder tree of JPEG photos:
a home page, a list page and a thumbnail page for every folder of photos,
a photo page and a slide-show page for every photo. The album needs no
server; a CD of it opens by itself.
.
The package holds the desktop program, pictavelo, and the command line,
pictavelo-cli.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window opens web addresses in the user's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# Debian ships executables without their symbol tables.
set(CPACK_STRIP_FILES ON)

# Debian wants the copyright and the changelog of every package in its documentation folder,
# the changelog compressed without a time stamp.
set(package_doc_folder ${CMAKE_INSTALL_DATADIR}/doc/pictavelo)
set(compressed_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${compressed_changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the package's changelog"
  VERBATIM)
add_custom_target(pictavelo_package_changelog ALL DEPENDS ${compressed_changelog})
install(FILES packaging/copyright ${compressed_changelog} DESTINATION ${package_doc_folder})

# A package without manual pages is refused: cpack reads this file before it makes one.
if(NOT PICTAVELO_HELP2MAN)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/no-manual-pages.cmake)
  file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
    "message(FATAL_ERROR \"No Debian package without the manual pages, which help2man makes: install help2man, then configure and build again.\")\n")
endif()

include(CPack)
