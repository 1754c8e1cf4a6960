# Provides PNG::PNG, static and with its zlib: an installed copy if there is one, else one built from
# Debian's source package, since Debian has no binary package of it for MinGW.

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

find_library(PNG_LIBRARY NAMES libpng16.a libpng.a)
if(PNG_LIBRARY)
    find_package(PNG REQUIRED)
    return()
endif()

block()
    # Shared by the presets, so that it is fetched once.
    set(source "${PROJECT_SOURCE_DIR}/build/libpng-source")
    if(NOT EXISTS "${source}/CMakeLists.txt")
        execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/lib/fetch-debian-source" libpng1.6 "${source}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()

    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW) # lets these variables override libpng's options
    set(PNG_SHARED OFF)
    set(PNG_TESTS OFF)
    set(PNG_EXECUTABLES OFF)
    set(SKIP_INSTALL_ALL ON)
    add_subdirectory("${source}" libpng EXCLUDE_FROM_ALL SYSTEM)
    target_include_directories(png_static INTERFACE "${source}" "${PROJECT_BINARY_DIR}/libpng")
    add_library(PNG::PNG ALIAS png_static)
endblock()
