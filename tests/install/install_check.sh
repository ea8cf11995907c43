#!/usr/bin/env bash
# What a player's machine sees after `cmake --install`: run by CTest (see CMakeLists.txt).
#   install_check.sh install BUILD PREFIX   fresh install of BUILD into PREFIX
#   install_check.sh run BUILD PREFIX       the installed program, far from the build, headless to
#                                           a screenshot, on the installed resource store
#   install_check.sh deb BUILD OUT          `cpack -G DEB` into OUT; its dependencies are read
#                                           from the libraries the program links
#   install_check.sh lint BUILD OUT         lintian on the package the deb phase made in OUT:
#                                           no error and no warning
set -euo pipefail
phase=$1 build=$2 dir=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

case "$phase" in
  install)
    rm -rf "$dir"
    cmake --install "$build" --prefix "$dir" --strip
    [[ "$(file -b "$dir/bin/gamebox")" == *", stripped"* ]] || fail "the installed program is not stripped"
    # The icon in the theme: the SVG, and each PNG at the size its folder names.
    icons="$dir/share/icons/hicolor"
    [ -s "$icons/scalable/apps/"*.svg ] || fail "no scalable icon"
    # The menu entry names an installed icon and the listing names the menu entry.
    entry=$(ls "$dir/share/applications/"*.desktop)
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -s "$icons/scalable/apps/$icon.svg" ] && [ -s "$icons/48x48/apps/$icon.png" ] &&
      [ -s "$icons/symbolic/apps/$icon-symbolic.svg" ] ||
      fail "the menu entry's icon $icon is not installed"
    # The menu finds the box by its name and keywords in each of its 14 languages.
    for field in Name Comment Keywords; do
      [ "$(grep -c "^$field\[" "$entry")" -eq 13 ] || fail "the menu entry's $field is not in 14 languages"
    done
    grep -qF "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" \
      "$dir/share/metainfo/"*.metainfo.xml || fail "the listing does not name $(basename "$entry")"
    for png in "$icons"/*x*/apps/*.png; do
      size=$(basename "$(dirname "$(dirname "$png")")")
      [[ "$(file -b "$png")" == *"${size/x/ x }"* ]] || fail "$png is not $size: $(file -b "$png")"
    done
    ;;
  run)
    [ -x "$dir/bin/gamebox" ] || fail "no $dir/bin/gamebox"
    # Every file of the resource store, the generated sounds among them, is installed.
    diff <(cd "$build/assets/BuildOut" && find . -type f | sort) \
         <(cd "$dir/share/gamebox/assets/BuildOut" && find . -type f | sort) ||
      fail "installed resource store differs from the build's"
    run="$dir/run"
    rm -rf "$run" && mkdir -p "$run"
    # From / with no override, the program can only find its store relative to itself.
    (cd / && env -u GAMEBOX_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      "$dir/bin/gamebox" --headless --data-dir "$run/data" --screenshot "$run/home.png@2" \
      --quit-after 2.1) || fail "installed gamebox exited with $?"
    [ -s "$run/home.png" ] || fail "no screenshot"
    [ "$(stat -c %s "$run/home.png")" -gt 20000 ] || fail "screenshot looks empty"
    grep -qxF "[info] resource store: $dir/share/gamebox/assets" "$run/data/gamebox.log" ||
      fail "the installed program did not use the installed resource store"
    if grep "^\[error\]" "$run/data/gamebox.log"; then fail "errors in the log"; fi
    # GAMEBOX_ASSETS names another store; one without a BuildOut folder is reported and passed over.
    cp -r "$dir/share/gamebox/assets" "$run/elsewhere"
    mkdir -p "$run/empty"
    for store in elsewhere empty; do
      (cd / && GAMEBOX_ASSETS="$run/$store" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$dir/bin/gamebox" --headless --data-dir "$run/data-$store" --quit-after 0.2) ||
        fail "gamebox with GAMEBOX_ASSETS=$store exited with $?"
    done
    grep -qxF "[info] resource store: $run/elsewhere" "$run/data-elsewhere/gamebox.log" ||
      fail "GAMEBOX_ASSETS was not used"
    grep -q "GAMEBOX_ASSETS=$run/empty holds no BuildOut" "$run/data-empty/gamebox.log" ||
      fail "an empty GAMEBOX_ASSETS was not reported"
    grep -qxF "[info] resource store: $dir/share/gamebox/assets" "$run/data-empty/gamebox.log" ||
      fail "an empty GAMEBOX_ASSETS did not fall back to the installed store"
    ;;
  deb)
    rm -rf "$dir" && mkdir -p "$dir"
    # gzip instead of xz: the same package, made faster on a small CI machine.
    (cd "$build" && cpack -G DEB -B "$dir" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$dir/cpack.log") || { cat "$dir/cpack.log"; fail "cpack"; }
    deb=$(ls "$dir"/gamebox_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfontconfig1 libstdc++6 \
               fonts-noto-core "libsdl2-image-2.0-0 (>= 2.6" "libsdl2-mixer-2.0-0 (>= 2.6"; do
      [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib"
    done
    # The CJK font serves four languages of fourteen: recommended, with the opener of links.
    [[ "$depends" != *fonts-noto-cjk* ]] || fail "Depends names fonts-noto-cjk"
    recommends=$(dpkg-deb -f "$deb" Recommends)
    [[ "$recommends" == *fonts-noto-cjk* && "$recommends" == *xdg-utils* ]] ||
      fail "Recommends is \"$recommends\""
    # Music as Ogg Vorbis and a stripped program: under 12 MB installed (PCM music made it 19).
    size=$(dpkg-deb -f "$deb" Installed-Size)
    echo "Installed-Size: $size KiB"
    [ "$size" -lt 12000 ] || fail "the package takes $size KiB installed"
    contents=$(dpkg-deb -c "$deb")
    [[ "$contents" == *" ./usr/games/gamebox"$'\n'* ]] || fail "no /usr/games/gamebox in the package"
    [[ "$contents" != *" ./usr/bin/"* ]] || fail "the package has a /usr/bin"
    # No maintainer scripts: installing and removing never touch a player's files.
    control=$(dpkg-deb -I "$deb")
    if [[ "$control" =~ (pre|post)(inst|rm) ]]; then fail "the package has maintainer scripts"; fi
    ;;
  lint)
    # Errors and warnings fail; the informational tags are printed for whoever reads the log.
    lintian --info --display-info --fail-on error,warning "$dir"/gamebox_*.deb ||
      fail "lintian found errors or warnings"
    ;;
  *) fail "unknown phase $phase" ;;
esac
