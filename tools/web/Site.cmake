# Puts one build of the page into the site folder, each large or changing file named by its content
# (`rimshot.<hash>.wasm`), so that a browser or the service worker never holds two builds' files together:
# index.html names this build's files, and sw.js keeps them under this build's name.
#
#   cmake -DGAME=dir -DPAGE=dir -DSOUNDS=dir -DSONGS=dir -DSITE=dir -P Site.cmake
#
# GAME holds the linker's rimshot.js, .wasm and .data; PAGE the page's sources; SOUNDS the effects and SONGS
# the songs (*.ogg);
# KEPT, separated by "|", the files that keep their names, for the build's name.
cmake_minimum_required(VERSION 3.21)
foreach(variable GAME PAGE SOUNDS SONGS SITE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "Site.cmake needs -D${variable}=...")
    endif()
endforeach()

# `from` goes into the site as `to_folder/stem.<hash>.extension`; `key` is its name in the page's table.
set(names "")      # the files' names as the page asks for them
set(hashed "")     # their names in this build, in the same order
set(build_id "")
function(add_named from to_folder)
    file(SHA256 "${from}" sum)
    string(SUBSTRING "${sum}" 0 12 sum)
    cmake_path(GET from STEM LAST_ONLY stem)
    cmake_path(GET from EXTENSION LAST_ONLY extension)
    cmake_path(GET from FILENAME name)
    set(to "${to_folder}${stem}.${sum}${extension}")
    if(NOT EXISTS "${SITE}/${to}")
        file(COPY_FILE "${from}" "${SITE}/${to}" ONLY_IF_DIFFERENT)
    endif()
    set(names "${names};${to_folder}${name}" PARENT_SCOPE)
    set(hashed "${hashed};${to}" PARENT_SCOPE)
    set(build_id "${build_id}${sum}" PARENT_SCOPE)
endfunction()

# The effects in one file, for one request: a line of JSON, [[name, bytes], ...], then the files one after another.
file(GLOB effects "${SOUNDS}/*.ogg")
list(SORT effects)
set(header "")
foreach(effect IN LISTS effects)
    file(SIZE "${effect}" size)
    cmake_path(GET effect FILENAME name)
    string(APPEND header "[\"${name}\", ${size}], ")
endforeach()
string(REGEX REPLACE ", $" "" header "${header}")
file(WRITE "${GAME}/sounds.head" "[${header}]\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${GAME}/sounds.head" ${effects} OUTPUT_FILE "${GAME}/sounds.pack"
                RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "The sounds could not be packed")
endif()

file(MAKE_DIRECTORY "${SITE}/songs")
foreach(name rimshot.js rimshot.wasm rimshot.data sounds.pack)
    add_named("${GAME}/${name}" "")
endforeach()
foreach(name page.js page.css)
    add_named("${PAGE}/${name}" "")
endforeach()
file(GLOB songs "${SONGS}/*.ogg")
list(SORT songs)
foreach(song IN LISTS songs)
    add_named("${song}" "songs/")
endforeach()
list(REMOVE_AT names 0)
list(REMOVE_AT hashed 0)
# The files kept under their own names (index.html, the manifest, the icons) are this build's too.
string(REPLACE "|" ";" KEPT "${KEPT}")
foreach(file IN LISTS KEPT)
    file(SHA256 "${file}" sum)
    string(APPEND build_id "${sum}")
endforeach()

# What another build left goes, so the folder is always one build.
file(GLOB old "${SITE}/rimshot.*.js" "${SITE}/rimshot.*.wasm" "${SITE}/rimshot.*.data" "${SITE}/sounds.*.pack"
     "${SITE}/page.*.js" "${SITE}/page.*.css" "${SITE}/songs/*")
foreach(file IN LISTS old)
    file(RELATIVE_PATH relative "${SITE}" "${file}")
    if(NOT relative IN_LIST hashed)
        file(REMOVE "${file}")
    endif()
endforeach()

# The page's table from each name to this build's file, and the lists that the service worker keeps.
set(table "")
set(precache "")
set(song_files "")
foreach(name to IN ZIP_LISTS names hashed)
    string(APPEND table "\"${name}\": \"${to}\", ")
    if(to MATCHES "^songs/")
        string(APPEND song_files "'${to}', ")
    else()
        string(APPEND precache "'${to}', ")
    endif()
endforeach()
string(REGEX REPLACE ", $" "" table "${table}")
string(REGEX REPLACE ", $" "" song_files "${song_files}")
string(SHA256 build_id "${build_id}")
string(SUBSTRING "${build_id}" 0 12 build_id)

set(PAGE_JS "")
list(FIND names page.js at)
list(GET hashed ${at} PAGE_JS)
list(FIND names page.css at)
list(GET hashed ${at} PAGE_CSS)
set(FILES "{${table}}")
set(BUILD "${build_id}")
set(PRECACHE "${precache}")
set(SONG_FILES "${song_files}")
configure_file("${PAGE}/index.html" "${SITE}/index.html" @ONLY)
configure_file("${PAGE}/sw.js" "${SITE}/sw.js" @ONLY)
message(STATUS "The site holds build ${build_id}")
