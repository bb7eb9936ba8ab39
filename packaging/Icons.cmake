# The program's icon as PNG files for the "hicolor" icon theme, drawn at build time by the
# program's own artwork (render_icon.cpp) into ${DEVED_ICON_THEME_DIR}/<n>x<n>/apps/deved6.png.
add_executable(deved6_render_icon ${CMAKE_CURRENT_LIST_DIR}/render_icon.cpp)
target_link_libraries(deved6_render_icon PRIVATE deved_ui)

set(DEVED_ICON_THEME_DIR ${CMAKE_BINARY_DIR}/packaging/hicolor)
set(icon_stamp ${CMAKE_BINARY_DIR}/packaging/icons.stamp)
add_custom_command(
    OUTPUT ${icon_stamp}
    # Sizes the artwork no longer draws must not linger and be installed.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DEVED_ICON_THEME_DIR}
    COMMAND deved6_render_icon ${DEVED_ICON_THEME_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_stamp}
    DEPENDS deved6_render_icon
    COMMENT "Drawing the program's icon")
add_custom_target(deved6_icons ALL DEPENDS ${icon_stamp})
