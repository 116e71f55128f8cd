# The web build: the libraries come from the prefix that tools/web/deps.sh builds, WebGL 2 and the browser
# take the place of what only the desktop has, and nothing runs a thread.
set(RIMSHOT_WEB_PREFIX "" CACHE PATH "The libraries built for the web by tools/web/deps.sh")
if(NOT IS_DIRECTORY "${RIMSHOT_WEB_PREFIX}/lib")
    message(FATAL_ERROR "RIMSHOT_WEB_PREFIX names no prefix of web libraries: run tools/web/deps.sh")
endif()
set(RIMSHOT_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH "The desktop build whose baker makes the sounds")

# pkg-config's answers are kept with the build; libraries built anew into another prefix are asked for again.
if(NOT RIMSHOT_WEB_PREFIX STREQUAL RIMSHOT_WEB_PREFIX_ASKED)
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(variable IN LISTS cached)
        if(variable MATCHES "^__pkg_config_checked_")
            unset(${variable} CACHE)
        endif()
    endforeach()
    set(RIMSHOT_WEB_PREFIX_ASKED "${RIMSHOT_WEB_PREFIX}" CACHE INTERNAL "The prefix that pkg-config was asked about")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${RIMSHOT_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${RIMSHOT_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${RIMSHOT_WEB_PREFIX}/lib/pkgconfig:${RIMSHOT_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Static libraries only, each with what it needs in turn.
set(PKG_CONFIG_ARGN --static)

# Exceptions are caught as on the desktop. SDL 2's headers, not emscripten's own SDL 1.
add_compile_options(-fwasm-exceptions -sUSE_SDL=0)
add_link_options(-fwasm-exceptions -sUSE_SDL=0)

add_library(platform_libraries INTERFACE)
