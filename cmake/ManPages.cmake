# The manual pages pictavelo(1) and pictavelo-cli(1), made at build time by help2man from each
# program's --help and --version and from an include file beside its code with the rest (the
# NAME line among it), and installed compressed without a time stamp, as Debian wants them.
# Without help2man the build makes none: the programs do not need them, but the package does,
# and cpack refuses to make one (cmake/Packaging.cmake).
find_program(PICTAVELO_HELP2MAN help2man)
if(NOT PICTAVELO_HELP2MAN)
  message(STATUS "help2man not found: no manual pages, and so no Debian package")
  return()
endif()

set(pictavelo_man_pages "")
function(pictavelo_add_man_page program include_file)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${PICTAVELO_HELP2MAN} --no-info --section=1 --include=${CMAKE_SOURCE_DIR}/${include_file}
      --output=${page} $<TARGET_FILE:${program}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${CMAKE_SOURCE_DIR}/${include_file}
    COMMENT "Making the manual page ${program}(1)"
    VERBATIM)
  set(pictavelo_man_pages ${pictavelo_man_pages} ${page}.gz PARENT_SCOPE)
endfunction()

pictavelo_add_man_page(pictavelo-cli cli/pictavelo-cli.h2m)
# A build of the core alone has no window.
if(TARGET pictavelo)
  pictavelo_add_man_page(pictavelo ui/pictavelo.h2m)
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
add_custom_target(pictavelo_man_pages ALL DEPENDS ${pictavelo_man_pages})
install(FILES ${pictavelo_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
