# The web build's program: gamebox.js, gamebox.wasm and gamebox.data (the resource store and the
# fonts, preloaded into the page's file system) in build-web/site/, with the page from
# engine/web/page/ around them. Included by app/CMakeLists.txt for the gamebox target.
set(GAMEBOX_SITE_DIR "${CMAKE_BINARY_DIR}/site")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(GAMEBOX_HOST_ASSETS "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH
    "The desktop build's resource store, with the sounds its tool made (scripts/web.sh builds it)")
set(GAMEBOX_WEB_FONTS "${PROJECT_SOURCE_DIR}/build/fonts" CACHE PATH
    "The desktop build's cut-down fonts (tools/fonts/cut_fonts.py; scripts/web.sh builds them)")

# The page around the program (engine/web/page/assemble.py: page, icons, manifest, service worker
# with the list of the site's files), put together again whenever the program or the page changes.
file(GLOB_RECURSE gb_page_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/engine/web/page/*")
add_custom_target(gb_web_site ALL
  COMMAND ${Python3_EXECUTABLE} "${PROJECT_SOURCE_DIR}/engine/web/page/assemble.py" "${GAMEBOX_SITE_DIR}"
  DEPENDS gamebox ${gb_page_files}
  COMMENT "Putting the page around the program")

# JS helpers that SDL's own JS calls into (emscripten adds them only for its SDL port); in a file,
# as their names begin with a $ that the shell would take.
set(gb_sdl_js_helpers "${CMAKE_BINARY_DIR}/sdl-js-helpers.json")
file(WRITE ${gb_sdl_js_helpers} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# What the home needs goes into gamebox.data; each game's sounds into sounds-<Game>.data with its
# loader sounds-<Game>.js, fetched when the game first asks for a sound (scripts/web/split-data.py).
set(gb_web_data "${CMAKE_BINARY_DIR}/data")
set(gb_web_data_stamp "${gb_web_data}/.split")
add_custom_command(OUTPUT ${gb_web_data_stamp}
  COMMAND ${Python3_EXECUTABLE} "${PROJECT_SOURCE_DIR}/scripts/web/split-data.py"
          "${GAMEBOX_HOST_ASSETS}/BuildOut" "${gb_web_data}"
  COMMAND ${CMAKE_COMMAND} -E touch ${gb_web_data_stamp}
  DEPENDS "${GAMEBOX_HOST_ASSETS}/.sounds-generated" "${PROJECT_SOURCE_DIR}/scripts/web/split-data.py"
  COMMENT "Splitting the resource store for the page")
# The games with sounds of their own, as the desktop build made them.
file(GLOB gb_sound_dirs LIST_DIRECTORIES true "${GAMEBOX_HOST_ASSETS}/BuildOut/*/Sounds")
set(gb_sound_packages)
foreach(dir ${gb_sound_dirs})
  get_filename_component(game "${dir}" DIRECTORY)
  get_filename_component(game "${game}" NAME)
  if(game STREQUAL "Common")
    continue()
  endif()
  set(out "${GAMEBOX_SITE_DIR}/sounds-${game}")
  add_custom_command(OUTPUT ${out}.data ${out}.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAMEBOX_SITE_DIR}
    COMMAND ${Python3_EXECUTABLE} /usr/share/emscripten/tools/file_packager.py ${out}.data
            "--preload" "${gb_web_data}/sounds/${game}@/assets/BuildOut/${game}" "--js-output=${out}.js"
    DEPENDS ${gb_web_data_stamp}
    COMMENT "Packing the sounds of ${game}")
  list(APPEND gb_sound_packages ${out}.data)
endforeach()
add_custom_target(gb_web_data DEPENDS ${gb_web_data_stamp} ${gb_sound_packages})
add_dependencies(gamebox gb_web_data)

set(gb_pre_js "${PROJECT_SOURCE_DIR}/engine/web/storage.js" "${PROJECT_SOURCE_DIR}/engine/web/sound.js"
  "${PROJECT_SOURCE_DIR}/engine/web/frames.js")
set(gb_web_link_options
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sDISABLE_EXCEPTION_CATCHING=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${gb_sdl_js_helpers}"
  "-sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,ccall,cwrap]" -lidbfs.js
  "--preload-file=${gb_web_data}/main/BuildOut@/assets/BuildOut"
  "--preload-file=${GAMEBOX_WEB_FONTS}@/fonts" "--exclude-file=*/.copied" "--exclude-file=*/.cut")
foreach(js ${gb_pre_js})
  list(APPEND gb_web_link_options "--pre-js=${js}")
endforeach()
target_link_options(gamebox PRIVATE ${gb_web_link_options})
set_target_properties(gamebox PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAMEBOX_SITE_DIR}
  LINK_DEPENDS "${gb_pre_js};${gb_web_data_stamp};${GAMEBOX_WEB_FONTS}/.cut")
