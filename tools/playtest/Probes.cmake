# What a script can read of the running game, and where its landmarks are: shared by playtest, bench and
# the web page's console.
set(probe_dir "${CMAKE_CURRENT_LIST_DIR}")
add_library(probes STATIC "${probe_dir}/Values.cpp" "${probe_dir}/Place.cpp" "${probe_dir}/Words.cpp")
target_include_directories(probes PUBLIC "${probe_dir}")
target_link_libraries(probes PUBLIC content)
