# Makes src/<name> a static library that can include its own headers and those of the layers it links.
# Each layer gets an include folder of its own, so an include in the wrong direction does not compile.
function(rimshot_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/src/${name}/.*/module/")  # Built apart, and loaded on demand.
    add_library(${name} STATIC ${sources})

    set(include_dir "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${include_dir}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${include_dir}/${name}" SYMBOLIC)
    target_include_directories(${name} PUBLIC "${include_dir}")
endfunction()
