# The shapes that every folder's targets share. All files of a folder belong to its target.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_FOREACH QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
include_directories("${PROJECT_SOURCE_DIR}/src")

# A header set that is compiled once and reused by many targets.
function(vorn_add_precompiled_headers target)
    cmake_parse_arguments(arg "" "" "HEADERS;DEPENDS" ${ARGN})
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()

set(VORN_CORE_HEADERS <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <span> <vector>
    <QDateTime> <QDir> <QFile> <QHash> <QMetaEnum> <QObject> <QPointer> <QUrl> <QVariant> <nlohmann/json.hpp>)
set(VORN_QUICK_HEADERS ${VORN_CORE_HEADERS} <QAbstractListModel> <QImage> <QQmlEngine> <QQuickItem>)
vorn_add_precompiled_headers(vorn_core_headers HEADERS ${VORN_CORE_HEADERS} DEPENDS Qt6::Core)
vorn_add_precompiled_headers(vorn_quick_headers HEADERS ${VORN_QUICK_HEADERS} DEPENDS Qt6::Quick)

# vorn_add_library(<folder> DEPENDS ...): the static library vorn_<folder>.
function(vorn_add_library folder)
    cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(vorn_${folder} STATIC ${sources})
    target_link_libraries(vorn_${folder} PUBLIC ${arg_DEPENDS})
    if(Qt6::Quick IN_LIST arg_DEPENDS)
        target_precompile_headers(vorn_${folder} REUSE_FROM vorn_quick_headers)
    else()
        target_precompile_headers(vorn_${folder} REUSE_FROM vorn_core_headers)
    endif()
endfunction()

# vorn_add_resources(<folder> <prefix> <base directory> <glob>...): data files, built in under :<prefix>.
function(vorn_add_resources folder prefix base)
    cmake_path(ABSOLUTE_PATH base)
    list(TRANSFORM ARGN PREPEND "${base}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    string(MAKE_C_IDENTIFIER "${folder}${prefix}" name)
    qt_add_resources(vorn_${folder} ${name} PREFIX ${prefix} BASE "${base}" FILES ${files})
endfunction()

# vorn_add_qml_module(<folder> URI <uri> [USES <uri>...]): makes the folder's library a QML module.
# Files under qml/ become its types; those in UIPrefabs/ are templates, found at :/UIPrefabs/<Class>.qml.
# Whatever shows them links vorn_<folder>plugin.
function(vorn_add_qml_module folder)
    cmake_parse_arguments(arg "" "URI" "USES" ${ARGN})
    set(target vorn_${folder})
    if(NOT VORN_COMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()

    file(GLOB_RECURSE types CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" qml/*.qml)
    foreach(file IN LISTS types)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT ${no_cachegen}
        DEPENDENCIES QtQuick ${arg_USES} QML_FILES ${types})

    file(GLOB templates CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" UIPrefabs/*.qml)
    if(templates)
        qt_target_qml_sources(${target} PREFIX / NO_QMLDIR_TYPES NO_LINT ${no_cachegen} QML_FILES ${templates})
    endif()

    # The generated type registration includes headers by their bare names.
    file(GLOB_RECURSE directories CONFIGURE_DEPENDS *.h)
    list(TRANSFORM directories REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES directories)
    target_include_directories(${target} PRIVATE ${directories})
endfunction()
