# Makes src/<name> a static library that can include its own headers and those of the layers it links.
# Each layer gets an include folder of its own, so an include in the wrong direction does not compile.
# What differs by platform sits in desktop/ and web/ folders beside the shared code; only this build's are taken.
if(EMSCRIPTEN)
    set(RIMSHOT_OTHER_PLATFORM desktop)
else()
    set(RIMSHOT_OTHER_PLATFORM web)
endif()

function(rimshot_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/src/${name}/.*/module/")  # Built apart, and loaded on demand.
    list(FILTER sources EXCLUDE REGEX "/src/${name}/.*/${RIMSHOT_OTHER_PLATFORM}/")
    add_library(${name} STATIC ${sources})

    set(include_dir "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${include_dir}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${include_dir}/${name}" SYMBOLIC)
    target_include_directories(${name} PUBLIC "${include_dir}")
endfunction()
