# The web build's libraries: the static ones scripts/web/deps.sh built with emscripten into
# GAMEBOX_WEB_DEPS, under the same target names the desktop gets from pkg-config, so the rest of
# the build does not tell the two apart. Header-only libraries come from the machine's Debian
# packages, seen through a folder of their own (the machine's /usr/include holds its C library).
set(GAMEBOX_WEB_DEPS "" CACHE PATH "Prefix of the libraries built by scripts/web/deps.sh")
if(NOT EXISTS "${GAMEBOX_WEB_DEPS}/.complete")
  message(FATAL_ERROR "GAMEBOX_WEB_DEPS (${GAMEBOX_WEB_DEPS}) holds no finished build of "
                      "scripts/web/deps.sh; build with scripts/web.sh")
endif()
set(gb_web_lib "${GAMEBOX_WEB_DEPS}/lib")
set(gb_web_include "${GAMEBOX_WEB_DEPS}/include")

function(gb_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEPS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs "${gb_web_lib}/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${libs};${ARG_DEPS}")
endfunction()

gb_web_library(PkgConfig::SDL2 INCLUDES ${gb_web_include}/SDL2 LIBS SDL2)
gb_web_library(PkgConfig::FREETYPE INCLUDES ${gb_web_include}/freetype2 LIBS freetype)
gb_web_library(PkgConfig::HARFBUZZ INCLUDES ${gb_web_include}/harfbuzz LIBS harfbuzz
  DEPS PkgConfig::FREETYPE)
gb_web_library(PkgConfig::SDL2_TTF INCLUDES ${gb_web_include}/SDL2 LIBS SDL2_ttf
  DEPS PkgConfig::HARFBUZZ PkgConfig::SDL2)
# Linked, not opened at run time as on the desktop (engine/sdl/LazyLibrary.h).
gb_web_library(PkgConfig::SDL2_IMAGE INCLUDES ${gb_web_include}/SDL2 LIBS SDL2_image
  DEPS PkgConfig::SDL2)
gb_web_library(PkgConfig::SDL2_MIXER INCLUDES ${gb_web_include}/SDL2 LIBS SDL2_mixer
  DEPS PkgConfig::SDL2)
set(SDL2_IMAGE_INCLUDE_DIRS ${gb_web_include}/SDL2)
set(SDL2_MIXER_INCLUDE_DIRS ${gb_web_include}/SDL2)
gb_web_library(PkgConfig::ICU INCLUDES ${gb_web_include} LIBS icuuc icudata)
gb_web_library(PkgConfig::SQLITE3 INCLUDES ${gb_web_include} LIBS sqlite3)
gb_web_library(PkgConfig::BULLET INCLUDES ${gb_web_include}/bullet
  LIBS BulletDynamics BulletCollision LinearMath)
# No fontconfig on the web: the fonts ship with the page.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

set(gb_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY ${gb_host_headers})
foreach(dir nlohmann CLI glm)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${gb_host_headers}/${dir}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${gb_host_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${gb_host_headers})
include_directories(SYSTEM ${gb_host_headers})
