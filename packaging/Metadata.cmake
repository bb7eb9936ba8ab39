# The files that describe the program to desktops, software centres and man, filled in with the
# project's version, release date and address at configure time:
#   ${DEVED_PACKAGING_DIR}/${DEVED_APP_ID}.metainfo.xml   AppStream metadata
#   ${DEVED_PACKAGING_DIR}/deved6.1                        the manual page, to check and read
#   ${DEVED_PACKAGING_DIR}/man1/deved6.1.gz                the same, compressed as Debian installs
#                                                          manual pages (target deved6_manual)
set(DEVED_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

configure_file(${CMAKE_CURRENT_LIST_DIR}/${DEVED_APP_ID}.metainfo.xml.in
               ${DEVED_PACKAGING_DIR}/${DEVED_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deved6.1.in ${DEVED_PACKAGING_DIR}/deved6.1 @ONLY)

find_program(DEVED_GZIP gzip REQUIRED)
set(manual_page ${DEVED_PACKAGING_DIR}/man1/deved6.1.gz)
add_custom_command(
    OUTPUT ${manual_page}
    COMMAND ${CMAKE_COMMAND} -E copy ${DEVED_PACKAGING_DIR}/deved6.1
            ${DEVED_PACKAGING_DIR}/man1/deved6.1
    # -n leaves the time and name out, so that the same page gives the same bytes.
    COMMAND ${DEVED_GZIP} -9nf ${DEVED_PACKAGING_DIR}/man1/deved6.1
    DEPENDS ${DEVED_PACKAGING_DIR}/deved6.1
    COMMENT "Compressing the manual page")
add_custom_target(deved6_manual ALL DEPENDS ${manual_page})
