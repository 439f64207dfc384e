# The program as a web page, built with emscripten (emcmake) into site/: index.html, the .js and
# the .wasm. It takes the libraries every build shares, the web host and the start-up; the PNG
# writer, the script host, the instance lock, SDL and the command line stay out.

set(web_program_srcs started_program.cpp all_screens.cpp web_program.cpp number_card_window.cpp
    number_card_dialog.cpp check_numbers_form.cpp my_tickets_view.cpp game_choice.cpp)
list(TRANSFORM web_program_srcs PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/src/program/)
file(GLOB action_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/program/actions/*.cpp)
list(APPEND web_program_srcs ${action_srcs})
add_library(keldo_web_program STATIC ${web_program_srcs})
target_link_libraries(keldo_web_program PUBLIC keldo_analyses keldo_archive keldo_exchange keldo_report keldo_check keldo_card
                                                keldo_fetch keldo_tickets
                                                keldo_platform_web)

set(site ${CMAKE_BINARY_DIR}/site)
add_executable(keldo-web src/web_main.cpp)
target_link_libraries(keldo-web PRIVATE keldo_web_program)
set_target_properties(keldo-web PROPERTIES OUTPUT_NAME keldo-analyzer SUFFIX .js
                                           RUNTIME_OUTPUT_DIRECTORY ${site})
# Under Asyncify, fsync() on the folder kept in the browser's storage waits until that storage
# holds it, so a save is reported done only then.
target_link_options(keldo-web PRIVATE
  -lidbfs.js
  -sASYNCIFY
  # A save waits for the browser deep in the program's calls; room for all of their frames.
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sFORCE_FILESYSTEM
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,IDBFS,HEAPU8,UTF8ToString
  -sEXPORTED_FUNCTIONS=_malloc,_free)

file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/web/*)
foreach(page_file ${page_files})
  get_filename_component(page_name ${page_file} NAME)
  configure_file(${page_file} ${site}/${page_name} COPYONLY)
endforeach()
