# Compiles both faces of Lato into a target, from the system's font package.
function(nestaria_embed_fonts target)
    find_path(NESTARIA_FONT_DIR Lato-Regular.ttf
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/lato lato lato-fonts TTF
        DOC "The folder that holds Lato-Regular.ttf and Lato-Bold.ttf"
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    qt_add_resources(${target} ${target}_fonts
        PREFIX /fonts
        BASE "${NESTARIA_FONT_DIR}"
        FILES "${NESTARIA_FONT_DIR}/Lato-Regular.ttf" "${NESTARIA_FONT_DIR}/Lato-Bold.ttf"
        OPTIONS --no-compress)
endfunction()
