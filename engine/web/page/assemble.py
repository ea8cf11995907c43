#!/usr/bin/env python3
"""Puts the page around the built program: assemble.py SITE_DIR

SITE_DIR already holds the program (gamebox.js, its .wasm and its data). This adds the page
(index.html, page.css, page.js with its texts), the web app manifest with the icons drawn from the
box's own SVG icon, and the service worker with the list of every file of the site and a version
made from their contents: a site that changes in any byte is a new version.
"""
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

PAGE = pathlib.Path(__file__).resolve().parent
ROOT = PAGE.parents[2]
ICON = ROOT / "assets/BuildOut/Common/Sprites/App/icon.svg"
COPIED = ("index.html", "page.css", "manifest.webmanifest")
# (file, size in pixels, maskable). A maskable icon is cut to a circle or a squircle by the phone:
# the box's icon sits in its middle 62.5 %, inside the circle every phone keeps.
ICONS = (("icon-180.png", 180, False), ("icon-192.png", 192, False),
         ("icon-512.png", 512, False), ("icon-maskable-512.png", 512, True))
MASKABLE_BACKGROUND = "#2B2F63"


def maskable_svg(icon_text):
    inner = icon_text[icon_text.index(">", icon_text.index("<svg")) + 1:icon_text.rindex("</svg>")]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
            f'<rect width="256" height="256" fill="{MASKABLE_BACKGROUND}"/>'
            f'<svg x="48" y="48" width="160" height="160" viewBox="0 0 256 256">{inner}</svg></svg>')


def draw_icons(site):
    icons = site / "icons"
    icons.mkdir(exist_ok=True)
    shutil.copyfile(ICON, icons / "icon.svg")
    maskable = icons / "maskable.svg.tmp"
    maskable.write_text(maskable_svg(ICON.read_text(encoding="utf-8")), encoding="utf-8")
    try:
        for name, size, is_maskable in ICONS:
            source = maskable if is_maskable else ICON
            subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                            "--output", str(icons / name), str(source)], check=True)
    finally:
        maskable.unlink()


def write_page_script(site):
    texts = json.loads((PAGE / "texts.json").read_text(encoding="utf-8"))
    script = (PAGE / "page.js").read_text(encoding="utf-8")
    marker = "/*PAGE_TEXTS*/ null"
    if marker not in script:
        sys.exit("assemble: page.js has no place for its texts")
    script = script.replace(marker, json.dumps(texts, ensure_ascii=False))
    (site / "page.js").write_text(script, encoding="utf-8")


def write_service_worker(site):
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (PAGE / "sw.js").read_text(encoding="utf-8")
    for marker, value in (('/*VERSION*/ "unassembled"', json.dumps(digest.hexdigest()[:16])),
                          ("/*FILES*/ []", json.dumps(["./"] + files))):
        if marker not in worker:
            sys.exit(f"assemble: sw.js has no {marker}")
        worker = worker.replace(marker, value)
    (site / "sw.js").write_text(worker, encoding="utf-8")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[0])
    site = pathlib.Path(sys.argv[1])
    if not (site / "gamebox.js").is_file():
        sys.exit(f"assemble: {site} holds no gamebox.js")
    for name in COPIED:
        shutil.copyfile(PAGE / name, site / name)
    write_page_script(site)
    draw_icons(site)
    write_service_worker(site)  # last: it lists and hashes everything else
    return 0


if __name__ == "__main__":
    sys.exit(main())
