add_library(gb_warnings INTERFACE)
target_compile_options(gb_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wimplicit-fallthrough)
# GCC names the local-only shadow warning; clang's plain one is the nearest.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(gb_warnings INTERFACE -Wshadow=local)
else()
  target_compile_options(gb_warnings INTERFACE -Wshadow)
endif()
if(GAMEBOX_WERROR)
  target_compile_options(gb_warnings INTERFACE -Werror)
endif()
