macro(gb_add_subdirectories_if_present)
  foreach(dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

# gb_library(name DIR dir [DEPS ...] [EXCLUDE file ...]): a static library of every .cpp below dir
# but the excluded ones (names relative to dir).
function(gb_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  foreach(excluded ${ARG_EXCLUDE})
    get_filename_component(excluded "${ARG_DIR}/${excluded}" ABSOLUTE)
    list(REMOVE_ITEM srcs "${excluded}")
  endforeach()
  if(NOT srcs)
    # Header-only (or not yet written): still usable as a dependency.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE gb_warnings)
endfunction()

# gb_test(name DIR dir DEPS ...): one GoogleTest executable of every .cpp below dir.
function(gb_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT srcs)
    return()  # nothing written yet
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main gb_warnings)
  target_compile_definitions(${name} PRIVATE GB_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GB_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

function(gb_bench name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT srcs)
    return()  # nothing written yet
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main gb_warnings)
  target_compile_definitions(${name} PRIVATE GB_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GB_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# The games of the tree: every folder under games/ that builds a screen library gb_<folder>_screen.
# Its folder is its own: nothing here or in the app names a game.
macro(gb_add_games)
  file(GLOB gb_game_dirs RELATIVE ${PROJECT_SOURCE_DIR}/games CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/games/*/CMakeLists.txt)
  foreach(file ${gb_game_dirs})
    get_filename_component(folder ${file} DIRECTORY)
    add_subdirectory(games/${folder})
    if(TARGET gb_${folder}_screen)
      set_property(GLOBAL APPEND PROPERTY GB_GAMES ${folder})
    endif()
  endforeach()
endmacro()

# gb_link_games(target [ALSO name...]): the program holds every game of the tree (and the games
# named, libraries gb_<name>_screen kept elsewhere) with its catalogue row registered before main. Each game's screen library defines
# gb::games::<folder>::Row() beside its scene; the file written here calls them all, so the
# linker keeps every game and nobody lists them by hand.
function(gb_link_games target)
  cmake_parse_arguments(ARG "" "" "ALSO" ${ARGN})
  get_property(games GLOBAL PROPERTY GB_GAMES)
  list(APPEND games ${ARG_ALSO})
  set(rows "")
  set(calls "")
  foreach(game ${games})
    string(APPEND rows "namespace games::${game} {\nconst GameEntry& Row();\n}\n")
    string(APPEND calls "    GameRegistration{games::${game}::Row()},\n")
    target_link_libraries(${target} PRIVATE gb_${game}_screen)
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_games.cpp)
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT
"// Written by the build (cmake/Helpers.cmake, gb_link_games): the games of this program.
#include \"shell/GameCatalogue.h\"

namespace gb {
${rows}
namespace {
const GameRegistration kRegistered[] = {
${calls}};

}  // namespace
}  // namespace gb
")
  target_sources(${target} PRIVATE ${out})
endfunction()
