# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` puts in place,
# under /usr, with the program in /usr/games as Debian keeps its games. The library dependencies
# are read from the program by dpkg-shlibdeps; the libraries it opens at run time and the fonts,
# which it finds through fontconfig rather than links, are named here. The package has no
# maintainer scripts, so removing it never touches a player's data in their home folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "gamebox")
set(CPACK_PACKAGE_VENDOR "The Game Box developers")
set(CPACK_PACKAGE_CONTACT "${GAMEBOX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "six puzzle games behind one home screen")
# Lines of the extended description stay within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Six small single-player puzzle games behind one home screen: a 10 x 10 block"
       "puzzle, star popping, a shoot-and-merge number game, a 4 x 4 sliding merge, a"
       "sliding-tile puzzle and a small physics jump game."
       "They share one coin purse, the settings (music, effects, fourteen languages)"
       "and saved games that can be continued where they were left. The box plays"
       "with the mouse or the keyboard, in a window or full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Seen by the install rules while CPack stages the package (Install.cmake moves the program).
set(CPACK_CUSTOM_INSTALL_VARIABLES "GAMEBOX_PACKAGING=ON")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GAMEBOX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer and SDL_image are opened at run time, so the linked-library scan does not see them;
# 2.6 is the first of each with what the program calls (the mixer's music length, the image
# library's sized SVG loader). The CJK font only serves four of the fourteen languages, and
# links open with xdg-open: both are recommended, not required.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-image-2.0-0 (>= 2.6.0), fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
include(CPack)
