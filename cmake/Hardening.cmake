# Debian's hardening for optimised builds, the one the package is made from among them: fortified
# libc calls, a stack protector, and relocations resolved and made read-only at start (bindnow).
# Fortified calls need the optimiser and get in the sanitizers' way, so debug and sanitizer builds
# go without.
option(GAMEBOX_HARDENING "Build optimised configurations with Debian's hardening flags" ON)
if(GAMEBOX_HARDENING AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(gb_optimised "$<NOT:$<CONFIG:Debug>>")
  add_compile_options("$<${gb_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      "$<${gb_optimised}:-fstack-protector-strong>")
  add_link_options("$<${gb_optimised}:LINKER:-z,relro;LINKER:-z,now>")
endif()
