#!/usr/bin/env python3
"""Splits the resource store for the page: split-data.py STORE OUT

STORE is the desktop build's resource store (build/assets/BuildOut). OUT/main/BuildOut gets what
the home needs: everything but the games' own sounds. OUT/sounds/<Game>/ gets each game's sounds
(STORE/<Game>/Sounds), which the page fetches when the game first asks for one. The shared sounds
(Common), the home's music and the buttons' click stay in main. Files are hard links where the file system allows.
A game's list is written to OUT/games.txt, one name a line.
"""
import os
import pathlib
import shutil
import sys

SHARED = "Common"
HOME_SOUNDS = {"HomeBG", "button"}  # the home's music and every button's click


def place(source, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def home_needs(relative):
    parts = relative.parts
    if len(parts) < 3 or parts[1] != "Sounds" or parts[0] == SHARED:
        return True
    return pathlib.Path(parts[-1]).stem in HOME_SOUNDS


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    store, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    if not store.is_dir():
        sys.exit(f"split-data: {store} is not a folder")
    if out.exists():
        shutil.rmtree(out)
    games = set()
    for source in sorted(p for p in store.rglob("*") if p.is_file() and not p.name.startswith(".")):
        relative = source.relative_to(store)
        if home_needs(relative):
            place(source, out / "main" / "BuildOut" / relative)
        else:
            games.add(relative.parts[0])
            place(source, out / "sounds" / relative.parts[0] / relative.relative_to(relative.parts[0]))
    (out / "games.txt").write_text("".join(g + "\n" for g in sorted(games)), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
