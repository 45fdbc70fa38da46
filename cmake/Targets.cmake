set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# The library of one folder. Its headers are included by their path from src/.
function(nestaria_library target)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    qt_add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()

# Makes a folder's library a QML module as well. Programs link <target>plugin to get its types.
function(nestaria_qml_module target uri)
    cmake_parse_arguments(arg "" "" "FILES;USES" ${ARGN})
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${arg_USES}
        # Lets the compiler see the other modules' types, without which it leaves their users' bindings to the JIT.
        IMPORT_PATH "${QT_QML_OUTPUT_DIRECTORY}"
        QML_FILES ${arg_FILES})
endfunction()

# Compiles in the files of the current folder that match the patterns, under the same relative names.
function(nestaria_embed target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    qt_add_resources(${target} ${target}_files PREFIX / FILES ${files} OPTIONS --no-compress)
endfunction()
