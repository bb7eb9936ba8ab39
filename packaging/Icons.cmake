# The program's icon as PNG files for the "hicolor" icon theme, drawn at build time by the
# program's own artwork (render_icon.cpp) into ${DEVED_ICON_THEME_DIR}/<n>x<n>/apps/deved6.png.
# The program carries the 64-pixel one (DEVED_WINDOW_ICON_FILE) as a resource for its windows.
add_executable(deved6_render_icon ${CMAKE_CURRENT_LIST_DIR}/render_icon.cpp)
target_link_libraries(deved6_render_icon PRIVATE deved_ui)

set(DEVED_ICON_THEME_DIR ${CMAKE_BINARY_DIR}/packaging/hicolor)
set(DEVED_ICON_SIZES 16 24 32 48 64 128 256)
set(icon_files "")
foreach(side IN LISTS DEVED_ICON_SIZES)
    list(APPEND icon_files ${DEVED_ICON_THEME_DIR}/${side}x${side}/apps/deved6.png)
endforeach()
set(DEVED_WINDOW_ICON_FILE ${DEVED_ICON_THEME_DIR}/64x64/apps/deved6.png)
add_custom_command(
    OUTPUT ${icon_files}
    # Sizes the artwork no longer draws must not linger and be installed.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${DEVED_ICON_THEME_DIR}
    COMMAND deved6_render_icon ${DEVED_ICON_THEME_DIR}
    DEPENDS deved6_render_icon
    COMMENT "Drawing the program's icon")
add_custom_target(deved6_icons ALL DEPENDS ${icon_files})
