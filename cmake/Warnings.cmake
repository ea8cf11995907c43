add_library(gb_warnings INTERFACE)
target_compile_options(gb_warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Clang has no -Wshadow=local; its -Wshadow also flags the constructor parameters we name after
  # the members they set.
  target_compile_options(gb_warnings INTERFACE -Wshadow=local)
endif()
if(GAMEBOX_WERROR)
  target_compile_options(gb_warnings INTERFACE -Werror)
endif()
