#!/usr/bin/env python3
"""Cuts the fonts the browser build ships down to the characters the box can show.

A machine with fonts installed (the desktop) finds them through fontconfig; a browser has none to
offer, so the program carries its own. Whole CJK faces weigh 20 MB each; the box draws about a
thousand different characters, so each face keeps only those (with their shaping tables, which
Thai needs) and printable ASCII, which numbers, scores and times are made of.

Texts come from every JSON file under the resource store: each string kept under a language code
("EN", "JP", ...) is a text the player may read. A language's own CJK face keeps that language's
characters; the faces every language falls back on keep all of them.

Usage: cut_fonts.py ASSETS_DIR OUT_DIR [--font-dir DIR] [--pyftsubset PROGRAM]
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

LANGUAGES = ("CN", "EN", "JP", "KO", "FR", "DE", "RU", "EL", "VI", "ES", "IT", "TR", "TW", "TH")
ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
# Characters the shaper splits before it looks glyphs up: the font must map the parts too (Thai
# SARA AM is drawn as NIKHAHIT and SARA AA; without them it shows as a gap).
SHAPED_AS = {"\u0e33": "\u0e4d\u0e32"}

# (file written, source below the font folder, face inside a collection, languages whose
# characters it keeps; None keeps every language's). engine/text/ShippedFonts.cpp names the same
# files.
CJK_REGULAR = "opentype/noto/NotoSansCJK-Regular.ttc"
CJK_BOLD = "opentype/noto/NotoSansCJK-Bold.ttc"
FACES = (
    ("NotoSans-Regular.ttf", "truetype/noto/NotoSans-Regular.ttf", 0, None),
    ("NotoSans-Bold.ttf", "truetype/noto/NotoSans-Bold.ttf", 0, None),
    ("NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Regular.ttf", 0, None),
    ("NotoSansThai-Bold.ttf", "truetype/noto/NotoSansThai-Bold.ttf", 0, None),
    # The collections hold JP 0, KR 1, SC 2, TC 3. Simplified Chinese is every language's fallback
    # for ideographs (the language panel names each language in its own script).
    ("NotoSansCJKsc-Regular.otf", CJK_REGULAR, 2, None),
    ("NotoSansCJKsc-Bold.otf", CJK_BOLD, 2, None),
    ("NotoSansCJKtc-Regular.otf", CJK_REGULAR, 3, ("TW",)),
    ("NotoSansCJKtc-Bold.otf", CJK_BOLD, 3, ("TW",)),
    ("NotoSansCJKjp-Regular.otf", CJK_REGULAR, 0, ("JP",)),
    ("NotoSansCJKjp-Bold.otf", CJK_BOLD, 0, ("JP",)),
    ("NotoSansCJKkr-Regular.otf", CJK_REGULAR, 1, ("KO",)),
    ("NotoSansCJKkr-Bold.otf", CJK_BOLD, 1, ("KO",)),
)


def collect_texts(node, by_language):
    """Adds every string held under a language code, at any depth, to its language's set."""
    if isinstance(node, dict):
        for key, value in node.items():
            if key in LANGUAGES and isinstance(value, str):
                by_language[key].update(value)
            else:
                collect_texts(value, by_language)
    elif isinstance(node, list):
        for value in node:
            collect_texts(value, by_language)


def characters_by_language(assets):
    by_language = {code: set() for code in LANGUAGES}
    for path in sorted(pathlib.Path(assets).rglob("*.json")):
        try:
            collect_texts(json.loads(path.read_text(encoding="utf-8")), by_language)
        except (OSError, ValueError) as error:
            sys.exit(f"cut_fonts: cannot read {path}: {error}")
    return by_language


def characters_for(languages, by_language):
    chosen = set(ASCII)
    for code in languages or LANGUAGES:
        chosen |= by_language[code]
    chosen |= {part for character in list(chosen) for part in SHAPED_AS.get(character, "")}
    chosen -= {"\n", "\r", "\t"}
    return "".join(sorted(chosen))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets")
    parser.add_argument("out")
    parser.add_argument("--font-dir", default="/usr/share/fonts")
    parser.add_argument("--pyftsubset", default="pyftsubset")
    args = parser.parse_args()

    by_language = characters_by_language(args.assets)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, source, number, languages in FACES:
            text_file = os.path.join(scratch, name + ".txt")
            pathlib.Path(text_file).write_text(characters_for(languages, by_language),
                                               encoding="utf-8")
            target = out / name
            partial = out / (name + ".part")
            command = [args.pyftsubset, os.path.join(args.font_dir, source),
                       f"--font-number={number}", f"--text-file={text_file}",
                       "--layout-features=*", f"--output-file={partial}"]
            result = subprocess.run(command, capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit(f"cut_fonts: {name}: {result.stderr.strip() or 'pyftsubset failed'}")
            os.replace(partial, target)  # a build stopped half-way leaves no half a font
    return 0


if __name__ == "__main__":
    sys.exit(main())
